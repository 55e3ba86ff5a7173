/*
 * Keeps at most one button selected: a click on a member leads to selectIndex(), which moves the
 * selection and reports it. Members are held weakly, and one that is gone keeps its slot, so the
 * indices of the others stay valid.
 */
#include "kelp/controls/buttons/ButtonGroup.h"

namespace vt {

void ButtonGroup::setToggleButtons(bool toggles)
{
    _togglesButtons = toggles;
    for (const auto& member : _buttons) {
        if (const auto button = member.lock())
            button->setToggle(toggles);
    }
}

int ButtonGroup::addButton(SimpleButton& button)
{
    const int index = count();
    button.setSelectable(true);
    button.setToggle(_togglesButtons);
    _clicks += button.listen(ButtonEvent::BUTTON_CLICK, [this, &button, index] {
        // The button has already updated its own state when this event arrives. With toggling on,
        // a click on the selected button leaves it unselected, hence -1.
        selectIndex(_togglesButtons && !button.selected() ? -1 : index);
    });
    _buttons.push_back(shared(button));
    return index;
}

int ButtonGroup::getButtonIndex(const SimpleButton& button) const
{
    for (int index = 0; index < count(); ++index) {
        if (buttonAt(index) == &button)
            return index;
    }
    return -1;
}

void ButtonGroup::selectIndex(int index)
{
    ButtonGroupEvent event;
    event.previousButton = selectedButton();
    event.previousIndex = _selectedIndex;
    // Deselecting comes first, so choosing the same index again ends with the button selected.
    if (event.previousButton)
        event.previousButton->setSelected(false);

    event.button = buttonAt(index);
    event.selected = event.button != nullptr;
    event.index = event.selected ? index : -1;
    _selectedIndex = event.index;
    if (event.button)
        event.button->setSelected(true);
    dispatch(event);
}

SimpleButton* ButtonGroup::buttonAt(int index) const
{
    return index >= 0 && index < count() ? _buttons[index].lock().get() : nullptr;
}

} // namespace vt
