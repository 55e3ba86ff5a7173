#pragma once

#include "core/ui/VTScaleButton.h"

namespace vt {

/// A nine-sliced button with a white title: what the blue and the green buttons have in common.
class TextButton : public VTScaleButton {
public:
    /// A button of that kind, drawn already: `TextButton::titled<GreenButton>("Play", 160)`. The width is that of the
    /// reference layout.
    template <class Kind>
    static std::shared_ptr<Kind> titled(std::string title, double width)
    {
        auto button = make<Kind>();
        button->setTitle(std::move(title));
        button->setWidth(scaled(width));
        button->render();
        return button;
    }

protected:
    explicit TextButton(std::string_view skin, const Rect& innerRect = {27, 26, 4, 2});

    void buildInterface() override;
    void showButtonStateNormal() override;
    void showButtonStateDisabled() override;
    virtual std::shared_ptr<TextField> makeLabel() const;
};

} // namespace vt
