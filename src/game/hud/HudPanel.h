#pragma once

#include "game/VTGameBaseMediator.h"
#include "game/VTGameUI.h"

namespace vt {

/// A part of the HUD with words on it. In a web page they are texts of the scene and its own children. On phones and
/// tablets they are native fields of the overlay, which the panel keeps in step with itself.
class HudPanel : public VTGameUI {
public:
    void release() override;

    /// Those of the background, whatever else it shows.
    double width() const override { return _background->width(); }
    double height() const override { return _background->height(); }

protected:
    /// A panel waits this long before it moves.
    static constexpr double SLIDE_DELAY = 1.0 / 15;

    HudPanel(std::string_view mediatorName, std::string backgroundName);

    void initialize() override;

    /// `request` describes the native field; the scene's text is like it, in the box given.
    std::shared_ptr<TextField> addText(const TextFieldParams& request, const Rect& sceneBox);

    VTGameBaseMediator& mediator() const { return *_mediator; }
    Image& background() const { return *_background; }

    TweenScope _tweens;

private:
    std::string_view _mediatorName;
    std::string _backgroundName;
    std::shared_ptr<VTGameBaseMediator> _mediator;
    std::shared_ptr<Image> _background;
};

} // namespace vt
