/*
 * Turns a request into a field with its place, size and text set, and adds it as a child. Requests
 * arrive through the mediator from construct() until release().
 */
#include "game/hud/TextLayer.h"

#include "game/hud/TextLayerMediator.h"

namespace vt {

void TextLayer::construct()
{
    _mediator = make<TextLayerMediator>(*this);
}

void TextLayer::release()
{
    _mediator->release();
}

std::shared_ptr<TextField> TextLayer::addNew(const TextFieldParams& params)
{
    auto field = _mediator->getLabel(TextFieldParams::FONT, params.size, params.color, params.align, params.multiline);
    field->setPosition(params.box.topLeft());
    field->setWidth(params.box.width);
    field->setHeight(params.box.height);
    field->setText(params.text);
    return addChild(std::move(field));
}

} // namespace vt
