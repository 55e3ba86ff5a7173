#pragma once

#include "core/proxies/ProxyAccess.h"
#include "kelp/mvc/commands/SequenceCommand.h"

namespace vt {

/// The base of the product's sequences. Like the framework's, it goes on past a step that failed.
class VTSequence : public SequenceCommand, protected ProxyAccess {
public:
    bool cancel() override { return true; }
};

} // namespace vt
