#include "platform/display/Stage.h"

#include "platform/Runtime.h"
#include "platform/base/Numbers.h"
#include "platform/display/Painter.h"
#include "platform/host/IWindow.h"

namespace vt {

namespace {

IWindow& stageWindow()
{
    return Runtime::current().host().window();
}

} // namespace

Stage& Stage::instance()
{
    return Runtime::shared<Stage>();
}

int Stage::stageWidth() const
{
    return stageWindow().stageWidth();
}

int Stage::stageHeight() const
{
    return stageWindow().stageHeight();
}

double Stage::density() const
{
    return stageWindow().viewport().width / stageWidth();
}

void Stage::processInput()
{
    for (const Input& input : stageWindow().takeInput()) {
        _inputEvent.emit(input);
        if (const auto* pointer = std::get_if<PointerInput>(&input))
            _pointer.handle(*pointer);
    }
    _pointer.updateHover();

    if (_pointer.wantsHandCursor() != _showsHand) {
        _showsHand = !_showsHand;
        stageWindow().setCursor(_showsHand ? Cursor::Hand : Cursor::Arrow);
    }
}

DrawList Stage::flatten() const
{
    const Rect viewport = stageWindow().viewport();
    DrawList list{roundToInt(viewport.width), roundToInt(viewport.height)};
    if (viewport.isEmpty())
        return list;

    list.quads.reserve(_lastQuadCount);
    const Painter painter(list, density());
    if (const auto root = underlay())
        root->paint(painter);
    paint(painter);
    _lastQuadCount = list.quads.size();
    return list;
}

} // namespace vt
