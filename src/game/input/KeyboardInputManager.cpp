/*
 * Translates key events into the movement and action that the world polls. The set of held keys
 * serves to spot repeats and to fall back on the opposite arrow when one is let go.
 */
#include "game/input/KeyboardInputManager.h"

namespace vt {

KeyboardInputManager::KeyboardInputManager(Scene& scene)
    : _scene(scene)
{
}

void KeyboardInputManager::pause()
{
    _listeners.clear();
    // A key let go during the pause sends no event here, so it would seem held for good.
    _held.clear();
    _movement = {};
}

void KeyboardInputManager::unpause()
{
    // Keeps a second unpause() from leaving two sets of listeners.
    _listeners.clear();
    _listeners += _scene.listen(KeyEvent::DOWN, [this](const KeyEvent& event) { press(event.key()); });
    _listeners += _scene.listen(KeyEvent::UP, [this](const KeyEvent& event) { letGo(event.key()); });
}

void KeyboardInputManager::press(Key key)
{
    // The insertion fails for a key already down, so holding the space bar doesn't trigger action
    // after action.
    const bool isRepeat = !_held.insert(key).second;
    switch (key) {
    case Key::Left: _movement.x = -1; break;
    case Key::Right: _movement.x = 1; break;
    case Key::Up: _movement.y = -1; break;
    case Key::Down: _movement.y = 1; break;
    case Key::Space: _isActionFresh = !isRepeat; break;
    }
}

void KeyboardInputManager::letGo(Key key)
{
    _held.erase(key);
    switch (key) {
    // With Right still down, x goes to 1 and not to 0, so the heroine turns without stopping.
    case Key::Left: _movement.x = _held.contains(Key::Right) ? 1 : 0; break;
    case Key::Right: _movement.x = _held.contains(Key::Left) ? -1 : 0; break;
    case Key::Up: _movement.y = _held.contains(Key::Down) ? 1 : 0; break;
    case Key::Down: _movement.y = _held.contains(Key::Up) ? -1 : 0; break;
    case Key::Space: _isActionFresh = false; break;
    }
}

} // namespace vt
