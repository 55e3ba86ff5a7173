#pragma once

#include "platform/display/Sprite.h"
#include "platform/scene/SceneEvents.h"

namespace vt {

/// The top of a second tree, in the stage's coordinates, that is drawn under the whole display layer from when it is
/// made until it is disposed of or dropped. Its nodes hear ADDED_TO_STAGE like any others, but no pointer events.
///
/// Key and touch events are dispatched on the scene itself. It hears every touch, also one on a button of the display
/// layer, and hears it first: the press that resumes a game does not begin a touch in it.
class Scene : public Sprite {
public:
    /// Once a tick, with the runtime's frame event.
    static constexpr EventType<Event> FRAME{"frame"};

    /// The scene whose tree holds the node, or none.
    static Scene* of(const Node& node);

    /// The scene that is being shown, or none.
    static Scene* current();

    /// Removes the children, and ends the drawing and the events.
    void dispose();

    Stage* stage() const override { return _stage.lock().get(); }

protected:
    void construct() override;

private:
    void hear(const Input& input);
    void hearPointer(const PointerInput& input);

    std::weak_ptr<Stage> _stage;
    Subscriptions _subscriptions;
    bool _isTouched = false;
};

} // namespace vt
