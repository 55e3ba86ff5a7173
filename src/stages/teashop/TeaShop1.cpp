/*
 * Plays the first tea shop stage and, while _tutorialActive holds, leads the player through the
 * tutorial. Proximity, pickups and deliveries report what she has done, and goOnTo() swaps the
 * step on show for the next. An overridden delivery first lets the base class carry out the errand
 * and then moves the tutorial on. The sign differs: picking it up only puts a step away, and
 * setting it in place shows the last one.
 */
#include "stages/teashop/TeaShop1.h"

#include <array>

namespace vt {

namespace {

enum class PopupPlace { Top, BottomLeft, BottomRight };

struct Lesson {
    std::string_view textId;
    std::string_view arrowTarget;
    Point arrowOffset;
    PopupPlace place;
};

/// From step 1 on.
constexpr std::array<Lesson, 8> LESSONS{{
    {"tut_interaction", "Customer2Spritesheet", {-20, -185}, PopupPlace::BottomLeft},
    {"tut_request_tea", "PickupBrewedTea", {-30, -100}, PopupPlace::Top},
    {"tut_deliver_tea", "Customer2Spritesheet", {-20, -185}, PopupPlace::BottomLeft},
    {"tut_tea_complete", "PickupMop", {20, -90}, PopupPlace::BottomLeft},
    {"tut_deliver_mop", "HazardSpill", {-1, -120}, PopupPlace::BottomLeft},
    {"tut_mop_complete", "Customer1Spritesheet", {20, -136}, PopupPlace::BottomRight},
    {"tut_receipt_complete", "PickupClosedSign", {20, -90}, PopupPlace::BottomLeft},
    {"tut_sign_complete", "RafeSpritesheet", {28, -165}, PopupPlace::Top},
}};

constexpr double SECONDS_BETWEEN_STEPS = 0.5;
constexpr double CHAIR_PUSH_PIXELS = 47;

} // namespace

void TeaShop1::handleProximity(const std::string& interactionId, const Pickup*, std::optional<Point>)
{
    if (interactionId != "tutorial1")
        return;
    propWithId(interactionId).unblock();
    refreshBounds();
    goOnTo(Step::Interact);
}

void TeaShop1::handlePickup(int pickupIndex)
{
    // Other items, such as the receipt or the chamomile tea, leave the step on show as it is.
    const std::string& item = pickupAt(pickupIndex)->linkage();
    if (item == "PickupBrewedTea")
        handleTeaPickup();
    else if (item == "PickupMop")
        handleMopPickup();
    else if (item == "PickupClosedSign")
        handleSignPickup();
}

void TeaShop1::answerWaitingCustomer(Prop& customer, const Pickup* held)
{
    // Unlike the base class, this gives one reply to whatever is not brewed tea, and that reply
    // can also move the tutorial on.
    answer(held).to("PickupBrewedTea", [&] { deliverTea(customer); }).otherwise([this] {
        checkInteractionStep();
        _mediator->showResponse("waiting_customer_no_pickup");
    });
}

// She may speak to the customer again at a later step. Without the check on the step, each such
// talk would send the tutorial back to FetchTea.
void TeaShop1::checkInteractionStep()
{
    // She has found out how to speak to someone: now she learns what that someone wants.
    if (tutorialStep == static_cast<int>(Step::Interact))
        goOnTo(Step::FetchTea);
}

void TeaShop1::handleTeaPickup()
{
    goOnTo(Step::ServeTea);
}

void TeaShop1::handleMopPickup()
{
    goOnTo(Step::MopSpill);
}

void TeaShop1::handleSignPickup()
{
    // Even outside the tutorial: whatever step is up goes, and the next comes only with the sign in place.
    _mediator->completeTutorialStep();
}

void TeaShop1::deliverTea(Prop& customer)
{
    TableServiceLogic::deliverTea(customer);
    goOnTo(Step::FetchMop);
}

void TeaShop1::deliverMop(Prop& spill)
{
    TableServiceLogic::deliverMop(spill);
    goOnTo(Step::BringReceipt);
}

void TeaShop1::deliverReceipt(Prop& customer)
{
    TableServiceLogic::deliverReceipt(customer);
    goOnTo(Step::FetchSign);
}

void TeaShop1::deliverSign(Prop& signpost)
{
    TableServiceLogic::deliverSign(signpost);
    // Picking up the sign has already put the step before away.
    if (_tutorialActive)
        _mediator->showTutorialStep(describe(Step::MeetRafe));
}

void TeaShop1::pushChairIn(Prop& chair)
{
    // Only its picture moves: it blocks nothing any more.
    _loose.tween(chair, CHAIR_PUSH_SECONDS).by(Node::X, CHAIR_PUSH_PIXELS).ease(Ease::expoOut);
}

// The offsets add up from one walk to the next, and a walk of 0 seconds is a jump. In x she goes
// 195 + 260 - 1050 = -595 from her seat.
void TeaShop1::walkSeatedCustomerOut(Prop& customer)
{
    // clang-format off
    direct(customer)
        .play("idle_side").wait(0.6)
        .play("walk_side").walk({0, 5}, 0).walk({195, 30}, 0.9).walk({260, 30}, 1.1)
        .play("walk_front").walk({0, 395}, 2)
        .play("walk_side").mirror().walk({-1050, 0}, 4.3)
        .rest("idle_side");
    // clang-format on
}

void TeaShop1::walkStandingCustomerOut(Prop& customer)
{
    // clang-format off
    direct(customer)
        .play("walk_side").walk({-100, 0}, 0.5)
        .play("walk_front").walk({0, 568}, 2)
        .play("walk_side").walk({-900, 0}, 4)
        .rest("idle_side");
    // clang-format on
}

void TeaShop1::walkLineOut()
{
    dismissQueue({-800, 0}, 0.6);
}

void TeaShop1::goOnTo(Step step)
{
    // The errands run outside the tutorial as well, so the check stands here and the callers need
    // none.
    if (!_tutorialActive)
        return;
    _mediator->completeTutorialStep();
    _mediator->showTutorialStepIn(SECONDS_BETWEEN_STEPS, describe(step));
}

TutorialStepModel TeaShop1::describe(Step step) const
{
    // Step::Move has no lesson, so the index is one less than the step: FetchTea is 2 and reads
    // entry 1, "tut_request_tea". Move itself must not be passed: 0 - 1 wraps round to a huge
    // index, and at() throws.
    const Lesson& lesson = LESSONS.at(static_cast<std::size_t>(step) - 1);
    std::string textId(lesson.textId);
    // This lesson alone has two texts, "tut_interaction_mobile" and "tut_interaction_web", so its
    // table entry holds just the common beginning.
    if (step == Step::Interact)
        textId += VTGameUI::isMobile() ? "_mobile" : "_web";

    return {.body = _mediator->getTutorialText(textId),
            .index = static_cast<int>(step),
            .arrowLinkage = std::string(lesson.arrowTarget),
            .arrowX = lesson.arrowOffset.x,
            .arrowY = lesson.arrowOffset.y,
            .displayAtBottom = lesson.place != PopupPlace::Top,
            .displayAtRight = lesson.place == PopupPlace::BottomRight};
}

} // namespace vt
