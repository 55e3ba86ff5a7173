#pragma once

#include "kelp/core/KelpUI.h"
#include "kelp/events/ButtonEvent.h"
#include "platform/display/TextField.h"

namespace vt {

/// The clickable component, with an optional bitmap face and title label. It turns the pointer into ButtonEvents, and
/// shows five looks as tints, which subclasses may redefine.
class SimpleButton : public KelpUI {
public:
    const std::shared_ptr<TextField>& titleLabel() const { return _titleLabel; }
    /// Replaces the label, on top of the button's other children.
    void setTitleLabel(const std::shared_ptr<TextField>& label);

    /// Without a label the title is empty and stays so.
    std::string title() const { return _titleLabel ? _titleLabel->text() : ""; }
    virtual void setTitle(std::string title);

    /// Setting it shows the selected or the normal look at once, also on a disabled button.
    bool selected() const { return _isSelected; }
    virtual void setSelected(bool selected);

    /// A click selects a selectable button, and flips one that toggles.
    bool selectable() const { return _isSelectable; }
    void setSelectable(bool selectable) { _isSelectable = selectable; }
    bool toggle() const { return _toggles; }
    /// Turning it on also makes the button selectable.
    void setToggle(bool toggles);

    /// The face's size while there is one. Setting a size scales the button and centres the label.
    double width() const override { return _face ? _face->width() : KelpUI::width(); }
    double height() const override { return _face ? _face->height() : KelpUI::height(); }
    void setWidth(double width) override;
    void setHeight(double height) override;

    virtual const BitmapPtr& bitmapData() const { return _face; }
    virtual void setBitmapData(BitmapPtr bitmap);

    void enable() override;
    void disable() override;

protected:
    void initialize() override;
    void buildInterface() override;
    void updateDisplayList(double unscaledWidth, double unscaledHeight) override;

    virtual void doPress() { showButtonStatePress(); }
    virtual void doRollOver() { showButtonStateOver(); }
    virtual void doRollOut() { showRestingState(); }
    virtual void doClick();

    virtual void showButtonStatePress();
    virtual void showButtonStateOver();
    virtual void showButtonStateSelected();
    virtual void showButtonStateNormal();
    virtual void showButtonStateDisabled();

private:
    void addEventListeners();
    void showRestingState();
    void handlePointerOut();
    void handlePointerOver();
    void sendButtonEvent(PointerEvent& cause, EventType<ButtonEvent> type);
    void copyToStage(const PointerEvent& cause, EventType<PointerEvent> type) const;

    std::shared_ptr<TextField> _titleLabel;
    BitmapPtr _face;
    bool _isSelected = false;
    bool _isSelectable = false;
    bool _toggles = false;
    bool _isPressed = false;
    bool _isDraggedOut = false;
    Subscriptions _pointerEvents;
    Subscription _releaseWatch;
};

} // namespace vt
