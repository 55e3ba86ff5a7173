#pragma once

#include "core/mediators/VTMediator.h"
#include "game/GameModel.h"
#include "game/GameNotifications.h"

namespace vt {

/// The base of the game's mediators.
class VTGameBaseMediator : public VTMediator {
public:
    using VTMediator::VTMediator;

    /// Nothing is handled once the view is gone, so handlers may hold it by reference.
    void handleNotification(const Notification& notification) override;

    /// The scene's size in pixels.
    double appWidth() const;
    double appHeight() const;

    /// Asks the overlay for a native field, and gives the one with which it answers.
    static std::shared_ptr<TextField> addTextField(const TextFieldParams& params);

    std::string getTutorialText(std::string_view id) const;

protected:
    /// It exists from the making of the scene's root until its release.
    GameModel& gameModel() const;

private:
    /// The frame loop asks for the model many times a frame, so the proxy's model is kept until the proxies change.
    mutable GameModel* _model = nullptr;
    mutable std::uint64_t _modelRevision = 0;
};

} // namespace vt
