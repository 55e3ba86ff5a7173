/*
 * Gives a panel its background, its mediator and its texts. initialize() must have run before
 * width(), height() or addText() is used, as they go through what it makes.
 */
#include "game/hud/HudPanel.h"

#include "platform/scene/SceneText.h"

namespace vt {

// The mediator's name is kept as a view, so its characters must outlive the panel, as a literal's
// do.
HudPanel::HudPanel(std::string_view mediatorName, std::string backgroundName)
    : _mediatorName(mediatorName)
    , _backgroundName(std::move(backgroundName))
{
}

void HudPanel::initialize()
{
    VTGameUI::initialize();
    _background = addImage(getHUDTexture(_backgroundName));
    _mediator = make<VTGameBaseMediator>(_mediatorName, this);
}

void HudPanel::release()
{
    VTGameUI::release();
    _tweens.release();
    _mediator->release();
}

std::shared_ptr<TextField> HudPanel::addText(const TextFieldParams& request, const Rect& sceneBox)
{
    // The native field is not a child of the panel, so the caller has to move, fade and hide it.
    if (isMobile())
        return _mediator->addTextField(request);

    const TextFormat format =
        _mediator->getTextFormat(TextFieldParams::FONT, request.size, request.color, request.align);
    auto text = addChild(make<SceneText>(sceneBox.width, sceneBox.height, request.text, format));
    text->setPosition(sceneBox.topLeft());
    return text;
}

} // namespace vt
