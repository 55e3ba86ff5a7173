/*
 * Builds the HUD's parts and decides what the help tab and the item slots show. Notifications
 * reach it through its mediator, and help comes as a token that updateHelpText() sorts into a
 * response, an offered action or nothing. If the tab is already out, the same token comes back
 * through updateHelpText() after a short delay. The tutorial popup is made on demand, so code that
 * touches it checks for null first.
 */
#include "game/hud/GameHUD.h"

#include "game/assets/GameSFX.h"
#include "game/hud/GameHUDMediator.h"
#include "platform/base/Strings.h"

namespace vt {

namespace {

/// As long as the tab takes to slide out.
constexpr double OFFER_DEFERRAL = 0.3;

/// A response that begins like this offers an action.
constexpr std::string_view ACTION_MARKER = "SPACE: ";

bool offersAction(const ContextualHelpToken& token)
{
    // A pickup can be taken with an empty hand, but a prop needs something held to use on it.
    return !token.interactionLinkage.empty() && (token.interactionIsPickup || !token.heldLinkage.empty());
}

} // namespace

void GameHUD::buildInterface()
{
    _helpTab = addChild(make<HelpTab>());
    _heldItem = addChild(make<HeldItemIndicator>());
    _clock = addChild(make<GameClock>());
    _caughtPopup = make<CaughtPopup>();
    _mediator = make<GameHUDMediator>(*this);
}

void GameHUD::release()
{
    VTGameUI::release();
    _deferredOffers.release();
    _caughtPopup->release();
    _clock->release();
    _helpTab->release();
    if (_tutorialPopup)
        _tutorialPopup->release();
    _mediator->release();
}

void GameHUD::reset()
{
    // Comes first, so that an offer still waiting from the last stage can't raise the tab in the
    // next one.
    _deferredOffers.release();
    updateHeldItem({});
    updateClock(0);
    clearHelp();
    hidePatrolPunishment();
}

void GameHUD::updateHelpText(const Token& token)
{
    const bool isResponse = !token->plainText.empty();
    if (!isResponse && !offersAction(*token))
        return offerNothing();

    // A response brings no swap, so the slot empties at once, even if the tab has yet to slide
    // out.
    if (isResponse)
        _heldItem->setSwapIcon({});
    if (_helpTab->isShown()) {
        _helpTab->slideOut();
        // slideOut() has already cleared isShown(), so the second call goes on to show the token
        // unless another tab has come out meanwhile. The lambda's copy of the shared pointer keeps
        // the token alive until then.
        _deferredOffers.delayedCall(OFFER_DEFERRAL, [this, token] { updateHelpText(token); });
    } else if (isResponse) {
        showResponse(token->plainText);
    } else {
        offerAction(*token);
    }
}

void GameHUD::showResponse(const std::string& text)
{
    // The marker is cut off and becomes the icon: "SPACE: Open" shows as "Open" beside the action
    // icon.
    const bool isAction = text.starts_with(ACTION_MARKER);
    showHelpTab(text.substr(isAction ? ACTION_MARKER.size() : 0), isAction);
}

void GameHUD::offerAction(const ContextualHelpToken& token)
{
    // A prop leaves the hand as it is, so nothing is previewed. A pickup goes to the swap slot if
    // something is held, and otherwise appears as a hint in the main slot.
    if (!token.interactionIsPickup)
        _heldItem->setSwapIcon({});
    else if (_heldItem->holdingItem())
        _heldItem->setSwapIcon(token.interactionLinkage);
    else
        _heldItem->setHintIcon(token.interactionLinkage);
    showHelpTab(actionText(token), true);
}

void GameHUD::offerNothing()
{
    // An empty hand may still show a hint, which this wipes. With an item held it must not run,
    // since it would also mark the hand as empty.
    if (!_heldItem->holdingItem())
        _heldItem->setMainIcon({});
    _heldItem->setSwapIcon({});
    if (_helpTab->isShown())
        _helpTab->slideOut();
}

std::string GameHUD::actionText(const ContextualHelpToken& token) const
{
    const std::string held = _mediator->getPickupName(token.heldLinkage);
    if (token.interactionIsPickup) {
        const std::string pickup = _mediator->getPickupName(token.interactionLinkage);
        return held.empty() ? "Pick up " + pickup : "Drop " + held + " and pick up " + pickup;
    }

    const std::string prop = _mediator->getPropName(token.interactionLinkage);
    // The linkage itself tells people from things: one containing "Spritesheet" gives "Offer ...
    // to", any other "Use ... on".
    const bool isPerson = vt::contains(token.interactionLinkage, "Spritesheet");
    return isPerson ? "Offer " + held + " to " + prop : "Use " + held + " on " + prop;
}

void GameHUD::showHelpTab(const std::string& text, bool showsActionIcon)
{
    _helpTab->slideIn(text, showsActionIcon);
    _mediator->playSound(GameSFX::INTERACT_SOUND);
}

void GameHUD::clearHelp()
{
    _helpTab->slideOut();
    _heldItem->setSwapIcon({});
    _clock->setVisible(true);
    if (_tutorialPopup)
        _tutorialPopup->hide();
}

void GameHUD::showPatrolPunishment(const std::string& brother)
{
    addChild(_caughtPopup)->dropIn(brother);
    // Paired with the setCovered(false) in hidePatrolPunishment(); without that the tutorial would
    // stay hidden on phones and tablets.
    if (_tutorialPopup)
        _tutorialPopup->setCovered(true);
}

void GameHUD::hidePatrolPunishment()
{
    _caughtPopup->dropOut();
    if (_tutorialPopup)
        _tutorialPopup->setCovered(false);
}

void GameHUD::showTutorialStep(const TutorialStepModel& step)
{
    if (!_tutorialPopup)
        _tutorialPopup = addChild(make<TutorialPopup>());
    _tutorialPopup->showStep(step);
}

void GameHUD::completeTutorialStep()
{
    if (_tutorialPopup)
        _tutorialPopup->fadeOut();
}

} // namespace vt
