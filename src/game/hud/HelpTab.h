#pragma once

#include "game/hud/HudPanel.h"

namespace vt {

/// The tab that slides up from the bottom edge to offer an action or to answer one. Its origin is its bottom-left
/// corner.
class HelpTab : public HudPanel {
public:
    HelpTab();

    double height() const override { return HudPanel::height() - 1; }

    /// The action icon is the space bar, or on phones and tablets a finger.
    void slideIn(const std::string& text, bool showsActionIcon);
    void slideOut();

    /// From the start of slideIn() to the start of slideOut().
    bool isShown() const { return _isShown; }
    bool showsActionIcon() const { return _actionIcon->visible(); }
    const TextField& label() const { return *_label; }

protected:
    void buildInterface() override;

private:
    void layOutSceneText();
    void slideInNativeText();
    void slideTo(double y);
    double hiddenY() const { return stageHeight() + height(); }

    /// Where the space bar stands. The native text is measured from it too.
    Rect _keyPlace;
    std::shared_ptr<Image> _actionIcon;
    std::shared_ptr<TextField> _label;
    bool _isShown = false;
};

} // namespace vt
