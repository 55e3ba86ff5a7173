/*
 * Lays out a message box and carries the player's answer to the delegate, which the message holds
 * weakly. Each box makes its own mediator while initialising, and the button presses lead to
 * cancel or selectOption. The delegate is looked up only at the press, so both answers allow for
 * one that has gone by then.
 */
#include "screens/popovers/VTMessagePopover.h"

#include "controls/buttons/ButtonActions.h"
#include "controls/buttons/GreenButton.h"
#include "controls/style/Labels.h"
#include "platform/Runtime.h"
#include "platform/base/Numbers.h"

namespace vt {

namespace {

constexpr Size MESSAGE_PANEL{474, 285};
constexpr double MESSAGE_SIZE = 26;
constexpr double MESSAGE_MARGIN = 45;
constexpr double ANSWERS_Y = 174;
constexpr double ANSWER_WIDTH = 128;
constexpr double ANSWER_GAP = 45;

/// Boxes may be stacked, so each has a mediator of its own under a numbered name.
struct MessageBoxCount {
    unsigned made = 0;
};

} // namespace

VTMessagePopover::VTMessagePopover(VTPopoverMessage message)
    : _message(std::move(message))
{
}

void VTMessagePopover::initialize()
{
    VTPopoverView::initialize();
    const unsigned number = Runtime::shared<MessageBoxCount>().made++;
    _mediator = make<VTPopoverMediator>("VTMessagePopover" + std::to_string(number), this);
}

void VTMessagePopover::buildInterface()
{
    VTPopoverView::buildInterface();
    buildContent(MESSAGE_PANEL);
    const double titleBottom = addTitle(_message.title.value_or(""))->bounds().bottom();

    const double textWidth = MESSAGE_PANEL.width - 2 * MESSAGE_MARGIN;
    const auto text = addCentred(Labels::message(_message.message.value_or(""), MESSAGE_SIZE, textWidth), 0);
    // The text's height is known only once it exists, so the 0 above is provisional. At scale 1, a
    // title ending at 70 and a text 60 high give (70 + 174 - 60) / 2 = 92, which leaves 22 above
    // and below.
    text->setY(halve(titleBottom + scaled(ANSWERS_Y) - text->height()));
    buildButtons();
}

void VTMessagePopover::buildButtons()
{
    const auto row = make<Sprite>();
    const auto addAnswer = [&](const std::string& title, std::function<void()> action) {
        const auto button = TextButton::titled<GreenButton>(title, ANSWER_WIDTH);
        // The button is not in the row yet, so numChildren counts those before it: at scale 1 the
        // buttons start at 0, 173, 346.
        button->setX(scaled(ANSWER_WIDTH + ANSWER_GAP) * row->numChildren());
        _subscriptions += onPressOrClick(*row->addChild(button), std::move(action));
    };

    addAnswer(_message.cancelTitle, [this] { cancel(); });
    for (std::size_t index = 0; index < _message.buttonTitles.size(); ++index)
        addAnswer(_message.buttonTitles[index], [this, index] { selectOption(index); });
    addCentred(row, ANSWERS_Y);
}

void VTMessagePopover::cancel()
{
    const auto delegate = _message.delegate.lock();
    // Without a living delegate the box closes; a living one can keep it open by returning false.
    if (!delegate || delegate->popoverDidCancel())
        _mediator->closePopover();
}

void VTMessagePopover::selectOption(std::size_t index)
{
    // Choosing an option closes nothing here, unlike cancelling.
    if (const auto delegate = _message.delegate.lock())
        delegate->popoverDidSelectOption(index, _message.buttonTitles[index]);
}

void VTMessagePopover::release()
{
    _mediator->release();
    VTPopoverView::release();
}

} // namespace vt
