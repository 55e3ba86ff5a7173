/*
 * Puts the title screen together from a scene that moves the pictures and from controls that this
 * view fades itself. Whether the player is connected is read once, while building, and decides
 * which buttons exist; the animations then work on whatever controls are present. Scene and
 * controls share one timeline in each direction, so their start times are measured from the same
 * zero.
 */
#include "screens/views/WelcomeView.h"

#include "controls/buttons/BlueButton.h"
#include "controls/buttons/ButtonActions.h"
#include "controls/buttons/GreenButton.h"
#include "controls/style/Layout.h"
#include "controls/widgets/MobileCTA.h"
#include "core/assets/Welcome.h"
#include "kelp/Log.h"
#include "platform/base/Numbers.h"
#include "screens/views/TitleScene.h"
#include "screens/views/WelcomeMediator.h"

#include <algorithm>

namespace vt {

namespace {

/// The buttons' heights are in the band, and the store panel's in the centre frame.
constexpr double WELCOME_BUTTON_WIDTH = 278;
constexpr double FACEBOOK_BUTTON_TOP = 22;
constexpr double GUEST_BUTTON_TOP = 90;
// Halfway between the other two heights: (22 + 90) / 2 = 56.
constexpr double LONE_BUTTON_TOP = 56;
constexpr double STORE_PANEL_TOP = 458;

constexpr HoverHint::Look FACEBOOK_HINT_LOOK{Welcome::FACEBOOK_HINT, {230, 244}, {25, 15}};
constexpr HoverHint::Look GUEST_HINT_LOOK{Welcome::GUEST_HINT, {2, 222}, {258, 21}};

constexpr double CONTROLS_FADE_IN_START = 2.1;
constexpr double CONTROLS_FADE_IN_TIME = 0.4;
constexpr double CONTROLS_FADE_OUT_START = 1.3;
constexpr double CONTROLS_FADE_OUT_TIME = 0.3;
constexpr double CONTROLS_STAGGER = 0.05;

} // namespace

void WelcomeView::initialize()
{
    ScreenView::initialize();
    // buildInterface asks the mediator for the connection, the texts and the store editions, so it
    // has to be bound before that runs.
    _mediator = bindMediator<WelcomeMediator>(MEDIATOR_NAME);
}

void WelcomeView::buildInterface()
{
    ScreenView::buildInterface();
    _scene = addChild(make<TitleScene>());

    if (_mediator->isFacebookConnected()) {
        _facebookButton = addButton<BlueButton>(_mediator->getCopy("Common", "Continue"), LONE_BUTTON_TOP);
    } else {
        _facebookButton = addButton<BlueButton>(_mediator->getCopy("Common", "FacebookConnect"), FACEBOOK_BUTTON_TOP);
        _guestButton = addButton<GreenButton>(_mediator->getCopy("Welcome", "NoFacebook"), GUEST_BUTTON_TOP);
        _subscriptions += onClick(*_guestButton, [this] { _mediator->showIntro(); });
        _facebookHint.emplace(*this, *_facebookButton, FACEBOOK_HINT_LOOK);
        _guestHint.emplace(*this, *_guestButton, GUEST_HINT_LOOK);
    }
    _subscriptions += onClick(*_facebookButton, [this] { _mediator->connectToFacebook(); });

    if (const unsigned availability = _mediator->getAppAvailability(); availability != 0 && !isMobile())
        buildStorePanel(availability);
}

template <class Kind>
std::shared_ptr<TextButton> WelcomeView::addButton(std::string title, double top)
{
    // The button becomes a child of the band, so its top is measured from there and not from the
    // stage.
    auto button = _scene->band().addChild(TextButton::titled<Kind>(std::move(title), WELCOME_BUTTON_WIDTH));
    Layout::placeCentred(*button, stageWidth(), top);
    return button;
}

void WelcomeView::buildStorePanel(unsigned availability)
{
    _appCTA = addChild(make<MobileCTA>(availability));
    _appCTA->setPosition(halve(stageWidth()), centreFrame().y + scaled(STORE_PANEL_TOP));
    _subscriptions += _appCTA->listen(ButtonEvent::BUTTON_CLICK, [this](ButtonEvent& event) {
        event.stopPropagation();
        Log::info("Launch " + event.getButton()->id() + " app url", this);
    });
}

std::vector<Node*> WelcomeView::controls() const
{
    std::vector<Node*> present{_facebookButton.get(), _guestButton.get(), _appCTA.get()};
    // The guest button and the store panel may never have been made, and the callers dereference
    // each entry.
    std::erase(present, nullptr);
    return present;
}

void WelcomeView::animateIn(double)
{
    Timeline entry = _tweens.timeline();
    _scene->enter(entry);

    // The controls start while the last picture is still arriving. With all three present they
    // begin at 2.1, 2.15 and 2.2; a missing one leaves no gap.
    double start = CONTROLS_FADE_IN_START;
    for (Node* control : controls()) {
        entry.insert(start, *control, CONTROLS_FADE_IN_TIME).from(AUTO_ALPHA, 0);
        start += CONTROLS_STAGGER;
    }
}

double WelcomeView::animateOut()
{
    // The hints go before the fade begins, so none can come up over a button that is leaving.
    _facebookHint.reset();
    _guestHint.reset();

    Timeline exit = _tweens.timeline();
    _scene->leave(exit);

    auto fading = controls();
    // The controls leave from the bottom up: the store panel at 1.3, the guest button at 1.35 and
    // the upper button at 1.4.
    std::reverse(fading.begin(), fading.end());
    double start = CONTROLS_FADE_OUT_START;
    for (Node* control : fading) {
        exit.insert(start, *control, CONTROLS_FADE_OUT_TIME).to(AUTO_ALPHA, 0);
        start += CONTROLS_STAGGER;
    }
    // The last fade decides the length: 1.4 + 0.3 = 1.7 with three controls, 1.6 with one.
    return exit.duration();
}

void WelcomeView::release()
{
    ScreenView::release();
    retireMediator(*_mediator);
}

} // namespace vt
