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
    _drawnNodes.clear();
    const Painter painter(list, density(), &_drawnNodes);
    if (const auto root = underlay())
        root->paint(painter);
    paint(painter);
    _lastQuadCount = list.quads.size();
    _deathsWhenDrawn = Node::deaths();
    return list;
}

void Stage::fetchDrawnNodes() const
{
    // One that has died since may lie in freed memory.
    if (Node::deaths() != _deathsWhenDrawn)
        return;

    // A read from each line of the part that every node has, where what drawing and the pointer's search read lies.
    constexpr std::size_t LINE = 64;
    std::uint8_t fetched = 0;
    for (const Node* node : _drawnNodes) {
        // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): a node's bytes, only read.
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(node);
        for (std::size_t offset = 0; offset < sizeof(Node); offset += LINE)
            fetched ^= bytes[offset];
    }
    // Kept, so that the reads are made.
    [[maybe_unused]] const volatile std::uint8_t kept = fetched;
}

} // namespace vt
