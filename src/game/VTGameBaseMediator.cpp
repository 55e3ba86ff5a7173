/*
 * Gives the game's mediators the shared model, the scene's size and native text fields. Model and
 * size come from the proxy registered with the facade; without one, the sizes fall back to the
 * standalone constants, while gameModel() throws.
 */
#include "game/VTGameBaseMediator.h"

#include "game/VTGameProxy.h"

namespace vt {

void VTGameBaseMediator::handleNotification(const Notification& notification)
{
    if (viewComponent())
        VTMediator::handleNotification(notification);
}

double VTGameBaseMediator::appWidth() const
{
    auto* proxy = facade().retrieveProxy<VTGameProxy>();
    return proxy ? proxy->model().appW : GameConstants::STANDALONE_W;
}

double VTGameBaseMediator::appHeight() const
{
    auto* proxy = facade().retrieveProxy<VTGameProxy>();
    return proxy ? proxy->model().appH : GameConstants::STANDALONE_H;
}

std::shared_ptr<TextField> VTGameBaseMediator::addTextField(const TextFieldParams& params)
{
    std::shared_ptr<TextField> field;
    // The listener must be in place before the request goes out, because the answer has to come
    // before sendNotification() returns. It writes to a local variable, so its subscription must
    // end with this call.
    const Subscription listener = facade().observe(
        params.responseName, [&](const Notification& answer) { field = answer.body(params.responseName); });
    sendNotification(GameNotifications::ADD_TEXT_FIELD, params);
    if (!field)
        throw std::logic_error("the text overlay is not running");
    return field;
}

std::string VTGameBaseMediator::getTutorialText(std::string_view id) const
{
    return getCopy("tutorial", id);
}

GameModel& VTGameBaseMediator::gameModel() const
{
    const Facade& registry = facade();
    // A changed revision forces a new lookup, so that a pointer into a removed proxy is not used
    // again.
    if (!_model || _modelRevision != registry.proxyRevision()) {
        auto* proxy = registry.retrieveProxy<VTGameProxy>();
        _model = proxy ? &proxy->model() : nullptr;
        _modelRevision = registry.proxyRevision();
    }
    if (!_model)
        throw std::logic_error("the game module is not running");
    return *_model;
}

} // namespace vt
