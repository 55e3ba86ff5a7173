#pragma once

#include "kelp/controls/buttons/SimpleButton.h"
#include "kelp/events/ButtonGroupEvent.h"

namespace vt {

/// Radio buttons. Every selection is reported as a ButtonGroupEvent, also one that changes nothing. The group does not
/// own its buttons.
class ButtonGroup : public EventDispatcher {
public:
    /// None, and -1, without a selection.
    SimpleButton* selectedButton() const { return buttonAt(_selectedIndex); }
    int selectedIndex() const { return _selectedIndex; }
    int count() const { return static_cast<int>(_buttons.size()); }

    /// While on, a second click on the selected button clears the selection.
    bool toggleButtons() const { return _togglesButtons; }
    void setToggleButtons(bool toggles);

    /// Makes the button selectable, and returns its index.
    int addButton(SimpleButton& button);
    int getButtonIndex(const SimpleButton& button) const;

    /// What is not in the group clears the selection.
    void selectButton(const SimpleButton& button) { selectIndex(getButtonIndex(button)); }
    void selectIndex(int index);

private:
    SimpleButton* buttonAt(int index) const;

    std::vector<std::weak_ptr<SimpleButton>> _buttons;
    Subscriptions _clicks;
    int _selectedIndex = -1;
    bool _togglesButtons = false;
};

} // namespace vt
