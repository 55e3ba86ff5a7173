#pragma once

#include "core/mediators/VTMediator.h"

namespace vt {

class IPreloaderView;

/// Starts the application on a phone, and passes the reports of start-up on to the preloader.
class PreloaderMediator : public VTMediator {
public:
    PreloaderMediator(std::string_view name, Object* view);

    static void beginInitialization() { sendNotification(Notifications::INITIALIZE); }

private:
    IPreloaderView& view() const;
};

} // namespace vt
