/*
 * Ties a second display tree to the stage, and turns the stage's input and the runtime's frames
 * into events on the scene itself. Construction installs the scene as underlay and subscribes;
 * disposal undoes both. The stage is held weakly, so a scene does not keep it alive.
 */
#include "platform/scene/Scene.h"

#include "platform/Runtime.h"
#include "platform/display/Stage.h"

namespace vt {

Scene* Scene::of(const Node& node)
{
    Sprite* top = node.parent();
    while (top && top->parent())
        top = top->parent();
    return dynamic_cast<Scene*>(top);
}

Scene* Scene::current()
{
    return dynamic_cast<Scene*>(Stage::instance().underlay().get());
}

void Scene::construct()
{
    Stage& stage = Stage::instance();
    _stage = shared(stage);
    stage.setUnderlay(shared(*this));
    _subscriptions += stage.inputEvent().listen([this](const Input& input) { hear(input); });
    _subscriptions += Runtime::current().frameEvent().listen([this] { dispatch(Event(FRAME)); });
}

void Scene::dispose()
{
    removeAllChildren();
    _subscriptions.clear();
    // Cleared only while it is still this scene, so that disposing of an old scene leaves its
    // successor on show.
    if (const auto stage = std::exchange(_stage, {}).lock(); stage && stage->underlay().get() == this)
        stage->setUnderlay(nullptr);
}

void Scene::hear(const Input& input)
{
    if (const auto* key = std::get_if<KeyInput>(&input))
        dispatch(KeyEvent(key->isDown ? KeyEvent::DOWN : KeyEvent::UP, key->key));
    else
        hearPointer(std::get<PointerInput>(input));
}

// Moves and releases without a press heard here are dropped, so Moved and Ended always follow a
// Began.
void Scene::hearPointer(const PointerInput& input)
{
    using Phase = PointerInput::Phase;

    if (input.phase == Phase::Down) {
        _isTouched = true;
        dispatch(TouchEvent(TouchEvent::Phase::Began, input.position));
    } else if (_isTouched && input.phase == Phase::Move) {
        dispatch(TouchEvent(TouchEvent::Phase::Moved, input.position));
    } else if (_isTouched && input.phase == Phase::Up) {
        _isTouched = false;
        dispatch(TouchEvent(TouchEvent::Phase::Ended, input.position));
    }
}

} // namespace vt
