/*
 * Turns four start-up notifications into calls on IPreloaderView, so nothing here depends on the
 * concrete screen.
 */
#include "screens/views/PreloaderMediator.h"

#include "kelp/mvc/commands/LoadAssetCommand.h"
#include "screens/views/IPreloaderView.h"

namespace vt {

PreloaderMediator::PreloaderMediator(std::string_view name, Object* preloader)
    : VTMediator(name, preloader)
{
    using namespace Notifications;
    on(SHOW_INIT_MESSAGE, [this](const std::string& text) { view().showMessage(text); });
    on(SET_INIT_STEP_VALUE, [this](double weight) { view().setCurrentStepValue(weight); });
    on(ASSET_PROGRESS, [this](const AssetProgress& report) { view().setCurrentStepProgress(report.assetProgress); });
    on(INITIALIZATION_COMPLETE, [this] { view().initializationComplete(); });
}

IPreloaderView& PreloaderMediator::view() const
{
    // Looked up on each call. A view has to be bound whenever a notification arrives, since the
    // result is dereferenced at once.
    return *viewComponent<IPreloaderView>();
}

} // namespace vt
