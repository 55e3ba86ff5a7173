#pragma once

#include "kelp/core/KelpUI.h"

namespace vt {

/// Three layers, from the bottom: display, popup and top. The shell's child operations act on the display layer, so
/// views are added to it as to any container while popovers go to the layer above them. They work from
/// buildInterface() on.
class ApplicationShell : public KelpUI {
public:
    std::shared_ptr<KelpUI> topLayer;
    std::shared_ptr<KelpUI> popupLayer;
    std::shared_ptr<KelpUI> displayLayer;

    const std::vector<NodePtr>& children() const override;
    void insertChild(const NodePtr& child, int index) override { displayLayer->insertChild(child, index); }
    void detachChild(Node& child) override { displayLayer->detachChild(child); }
    void setChildIndex(const Node& child, int index) override { displayLayer->setChildIndex(child, index); }

    /// These act on the shell's own list, which holds the layers. The index of what is no layer is -1.
    bool containsLayer(const Node& layer) const { return getLayerIndex(layer) >= 0; }
    int getLayerIndex(const Node& layer) const;
    void addLayer(const NodePtr& layer, int index);

protected:
    void buildInterface() override;

    /// Asked only for a layer that a subclass has not set already.
    virtual std::shared_ptr<KelpUI> getTopLayer() { return make<KelpUI>(); }
    virtual std::shared_ptr<KelpUI> getPopupLayer() { return make<KelpUI>(); }
    virtual std::shared_ptr<KelpUI> getDisplayLayer() { return make<KelpUI>(); }
};

} // namespace vt
