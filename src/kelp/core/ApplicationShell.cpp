/*
 * Splits the shell's own child list, which holds the layers, from the display layer's list, which
 * callers see as the shell's children. Layer code therefore names KelpUI's versions explicitly, as
 * the overrides would lead to the display layer.
 */
#include "kelp/core/ApplicationShell.h"

#include <algorithm>

namespace vt {

const std::vector<NodePtr>& ApplicationShell::children() const
{
    return displayLayer ? displayLayer->children() : KelpUI::children();
}

int ApplicationShell::getLayerIndex(const Node& layer) const
{
    const std::vector<NodePtr>& layers = KelpUI::children();
    const auto found =
        std::find_if(layers.begin(), layers.end(), [&](const NodePtr& own) { return own.get() == &layer; });
    return found == layers.end() ? -1 : static_cast<int>(found - layers.begin());
}

void ApplicationShell::addLayer(const NodePtr& layer, int index)
{
    KelpUI::insertChild(layer, index);
}

void ApplicationShell::buildInterface()
{
    KelpUI::buildInterface();
    if (!topLayer)
        topLayer = getTopLayer();
    if (!popupLayer)
        popupLayer = getPopupLayer();
    if (!displayLayer)
        displayLayer = getDisplayLayer();
    // Each layer goes in at the bottom, so the last ends lowest: display 0, popup 1, top 2.
    for (const auto& layer : {topLayer, popupLayer, displayLayer})
        addLayer(layer, 0);
}

} // namespace vt
