#pragma once

#include "platform/display/PointerTracker.h"

namespace vt {

struct DrawList;

/// The top of the display layer, as large as the window's logical screen. One for each runtime.
class Stage : public Sprite {
public:
    static Stage& instance();

    /// Makes a T as a child of the stage. It has its stage while its hooks run, and hears ADDED_TO_STAGE afterwards.
    template <class T, class... Arguments>
    std::shared_ptr<T> makeRoot(Arguments&&... arguments)
    {
        auto root = makePrepared<T>([this](T& made) { link(shared(made), numChildren()); },
                                    std::forward<Arguments>(arguments)...);
        announceArrival(*root);
        return root;
    }

    int stageWidth() const;
    int stageHeight() const;

    /// How many real pixels the window gives one unit of the stage.
    double density() const;

    /// Where the mouse or the finger was last.
    Point pointerPosition() const { return _pointer.position(); }
    PointerTracker& pointer() { return _pointer; }

    /// Emitted for all input, before the display layer hears of it.
    Signal<const Input&>& inputEvent() { return _inputEvent; }

    /// A second tree, drawn first for as long as it lives.
    NodePtr underlay() const { return _underlay.lock(); }
    void setUnderlay(const NodePtr& root) { _underlay = root; }

    /// Hands out the window's input, and follows what has come or gone under a still mouse.
    void processInput();

    /// The underlay and the display layer as the window is to show them.
    DrawList flatten() const;

    /// Reads the nodes that the last frame drew from a list of their own, before anything walks the trees. Nodes lie
    /// scattered through memory, and little of them is still in the processor's caches a frame later. A walk has to
    /// wait for each node before it can find the next, but reads from a list are fetched side by side.
    void fetchDrawnNodes() const;

    Stage* stage() const override { return _self; }

private:
    Stage* _self = this;
    PointerTracker _pointer{*this};
    Signal<const Input&> _inputEvent;
    std::weak_ptr<Node> _underlay;
    bool _showsHand = false;
    /// How many quads the last frame had, so that the next has room for as many from the start.
    mutable std::size_t _lastQuadCount = 0;
    /// The nodes that the last frame drew, and how many nodes had died by then: the list holds while none dies.
    mutable std::vector<const Node*> _drawnNodes;
    mutable std::uint64_t _deathsWhenDrawn = 0;
};

} // namespace vt
