#pragma once

#include "platform/mvc/Notifier.h"

namespace vt {

/// Work bound to a notification name. The facade makes a new command for each notification and lets go of it when
/// execute() returns; a command that waits for something captures `shared(*this)` in its callback.
class Command : public Notifier {
public:
    virtual void execute(const Notification& notification) = 0;
};

} // namespace vt
