/*
 * Turns pointer input into looks, selection changes and ButtonEvents. Each handler first updates
 * the button through a do...() hook, then dispatches the ButtonEvent, and for presses and clicks
 * finally sends a copy to the stage. Enabling and disabling add and drop these handlers as a set.
 * Apart from the press and over looks, the button falls back to a resting look that depends only
 * on whether it is selected.
 */
#include "kelp/controls/buttons/SimpleButton.h"

#include "platform/display/Stage.h"

namespace vt {

namespace {

constexpr double OVER_BRIGHTNESS = 1.2;
constexpr double PRESS_BRIGHTNESS = 0.6;
constexpr double SELECTED_BRIGHTNESS = 0.7;
constexpr double DISABLED_ALPHA = 0.5;

} // namespace

void SimpleButton::initialize()
{
    KelpUI::initialize();
    setPointerChildren(false);
    setHandCursor(true);
}

void SimpleButton::buildInterface()
{
    KelpUI::buildInterface();
    addEventListeners();
}

void SimpleButton::setTitleLabel(const std::shared_ptr<TextField>& label)
{
    if (label == _titleLabel)
        return;
    removeChild(_titleLabel);
    _titleLabel = addChild(label);
}

void SimpleButton::setTitle(std::string title)
{
    if (_titleLabel)
        _titleLabel->setText(std::move(title));
}

void SimpleButton::setSelected(bool selected)
{
    _isSelected = selected;
    showRestingState();
}

void SimpleButton::setToggle(bool toggles)
{
    _toggles = toggles;
    // Turning toggling off leaves the button selectable, since it may have been made so
    // separately.
    _isSelectable = _isSelectable || toggles;
}

void SimpleButton::setWidth(double width)
{
    KelpUI::setWidth(width);
    if (_titleLabel)
        _titleLabel->setX((width - _titleLabel->width()) / 2);
}

void SimpleButton::setHeight(double height)
{
    KelpUI::setHeight(height);
    if (_titleLabel)
        _titleLabel->setY((height - _titleLabel->height()) / 2);
}

void SimpleButton::setBitmapData(BitmapPtr bitmap)
{
    _face = std::move(bitmap);
    invalidateDisplayList();
}

void SimpleButton::enable()
{
    KelpUI::enable();
    setPointerEnabled(true);
    setHandCursor(true);
    // Replaces the whole tint, which also removes the reduced alpha set by disable().
    showRestingState();
    addEventListeners();
}

void SimpleButton::disable()
{
    KelpUI::disable();
    setPointerEnabled(false);
    setHandCursor(false);
    showButtonStateDisabled();
    // Emptying the set is what lets addEventListeners() subscribe again on the next enable().
    _pointerEvents.clear();
}

void SimpleButton::updateDisplayList(double, double)
{
    // The size passed in is not used: the face is drawn at its own size and the button's scale
    // does the stretching.
    graphics().clear();
    graphics().drawBitmap(_face);
}

void SimpleButton::doClick()
{
    if (_isSelectable)
        setSelected(!_toggles || !_isSelected);
    else
        showRestingState();
}

void SimpleButton::showButtonStatePress()
{
    setColorTransform(ColorTransform::brightness(PRESS_BRIGHTNESS));
}

void SimpleButton::showButtonStateOver()
{
    setColorTransform(ColorTransform::brightness(OVER_BRIGHTNESS));
}

void SimpleButton::showButtonStateSelected()
{
    setColorTransform(ColorTransform::brightness(SELECTED_BRIGHTNESS));
}

void SimpleButton::showButtonStateNormal()
{
    setColorTransform({});
}

void SimpleButton::showButtonStateDisabled()
{
    // Starts from the current tint and changes only the alpha, so a selected button still looks
    // selected while disabled.
    ColorTransform tint = colorTransform();
    tint.alpha = DISABLED_ALPHA;
    setColorTransform(tint);
}

void SimpleButton::showRestingState()
{
    if (_isSelected)
        showButtonStateSelected();
    else
        showButtonStateNormal();
}

void SimpleButton::addEventListeners()
{
    // Both buildInterface() and enable() come here. Without this check a second call would make
    // every handler run twice.
    if (!_pointerEvents.isEmpty())
        return;

    _pointerEvents += listen(PointerEvent::DOWN, [this](PointerEvent& event) {
        _isPressed = true;
        doPress();
        sendButtonEvent(event, ButtonEvent::BUTTON_PRESS);
        copyToStage(event, PointerEvent::DOWN);
    });
    _pointerEvents += listen(PointerEvent::CLICK, [this](PointerEvent& event) {
        _isPressed = false;
        // Must come before the event: listeners such as ButtonGroup read selected() and expect the
        // state after the click.
        doClick();
        sendButtonEvent(event, ButtonEvent::BUTTON_CLICK);
        copyToStage(event, PointerEvent::CLICK);
    });
    _pointerEvents += listen(PointerEvent::ROLL_OVER, [this](PointerEvent& event) {
        doRollOver();
        sendButtonEvent(event, ButtonEvent::BUTTON_ROLL_OVER);
    });
    _pointerEvents += listen(PointerEvent::ROLL_OUT, [this](PointerEvent& event) {
        doRollOut();
        sendButtonEvent(event, ButtonEvent::BUTTON_ROLL_OUT);
    });
    _pointerEvents += listen(PointerEvent::OUT, [this] { handlePointerOut(); });
    _pointerEvents += listen(PointerEvent::OVER, [this] { handlePointerOver(); });
}

// Handles a press that is dragged off the button. The resting look returns, and the stage is
// watched for the release, which the button itself would not get out there.
void SimpleButton::handlePointerOut()
{
    if (!_isPressed)
        return;
    _isDraggedOut = true;
    showRestingState();
    if (Stage* const onStage = stage()) {
        _releaseWatch = onStage->listen(PointerEvent::UP, [this] {
            // One release ends the watch and the press, so a later return of the pointer does not
            // bring back the press look.
            _releaseWatch.cancel();
            _isDraggedOut = false;
            _isPressed = false;
        });
    }
}

void SimpleButton::handlePointerOver()
{
    _releaseWatch.cancel();
    // Reads and clears the flag in one step. It is still set only if the pointer comes back before
    // the release, and then the press look resumes.
    if (std::exchange(_isDraggedOut, false))
        showButtonStatePress();
}

void SimpleButton::sendButtonEvent(PointerEvent& cause, EventType<ButtonEvent> type)
{
    // The ButtonEvent takes the place of the pointer event for the button's ancestors.
    cause.stopPropagation();
    dispatch(ButtonEvent(type, true, cause.localPosition(), cause.isButtonDown()));
}

void SimpleButton::copyToStage(const PointerEvent& cause, EventType<PointerEvent> type) const
{
    // The button keeps presses and clicks from its ancestors, but listeners on the stage want to know of them all.
    if (Stage* const onStage = stage())
        onStage->dispatch(PointerEvent(type, false, onStage->pointerPosition(), cause.isButtonDown()));
}

} // namespace vt
