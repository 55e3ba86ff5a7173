#pragma once

#include "game/hud/CaughtPopup.h"
#include "game/hud/GameClock.h"
#include "game/hud/HeldItemIndicator.h"
#include "game/hud/HelpTab.h"
#include "game/hud/TutorialPopup.h"

namespace vt {

class GameHUDMediator;

/// The layer over the maze: the clock, the held item, the help tab and the two popups. It stays through every stage of
/// a visit to the game screen.
class GameHUD : public VTGameUI {
public:
    using Token = std::shared_ptr<const ContextualHelpToken>;

    void release() override;

    /// Forgets the stage that was played, for the one that is being loaded.
    void reset();

    void updateClock(int seconds) { _clock->setSeconds(seconds); }
    void hideClock() { _clock->setVisible(false); }

    /// Empty for an empty hand.
    void updateHeldItem(const std::string& linkage) { _heldItem->setMainIcon(linkage); }

    /// A tab that is showing slides out first, and the token is then read as it stands by that time.
    void updateHelpText(const Token& token);
    /// Also hides the tutorial and brings the clock back.
    void clearHelp();

    void showPatrolPunishment(const std::string& brother);
    void hidePatrolPunishment();
    void showTutorialStep(const TutorialStepModel& step);
    void completeTutorialStep();

    const GameClock& clock() const { return *_clock; }
    const HelpTab& helpTab() const { return *_helpTab; }
    const HeldItemIndicator& heldItem() const { return *_heldItem; }
    const CaughtPopup& caughtPopup() const { return *_caughtPopup; }
    /// None until the first step.
    const TutorialPopup* tutorialPopup() const { return _tutorialPopup.get(); }

protected:
    void buildInterface() override;

private:
    void showResponse(const std::string& text);
    void offerAction(const ContextualHelpToken& token);
    void offerNothing();
    std::string actionText(const ContextualHelpToken& token) const;
    void showHelpTab(const std::string& text, bool showsActionIcon);

    std::shared_ptr<GameHUDMediator> _mediator;
    std::shared_ptr<HelpTab> _helpTab;
    std::shared_ptr<HeldItemIndicator> _heldItem;
    std::shared_ptr<GameClock> _clock;
    std::shared_ptr<CaughtPopup> _caughtPopup;
    std::shared_ptr<TutorialPopup> _tutorialPopup;
    TweenScope _deferredOffers;
};

} // namespace vt
