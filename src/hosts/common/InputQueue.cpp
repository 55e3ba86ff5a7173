/*
 * Events join one waiting list in the order they came, while the held keys and the held pointer
 * are tracked beside it. A push drops a release that had no press, and take() hands over the front
 * of the list up to the first release of a key pressed in that same batch.
 */
#include "hosts/common/InputQueue.h"

#include <algorithm>
#include <utility>

namespace vt {

void InputQueue::push(const KeyInput& input)
{
    // Erasing first keeps a key in the list once, however often its press repeats.
    const bool wasHeld = std::erase(_heldKeys, input.key) > 0;
    if (input.isDown)
        _heldKeys.push_back(input.key);
    if (input.isDown || wasHeld)
        _waiting.emplace_back(input);
}

void InputQueue::push(const PointerInput& input)
{
    using Phase = PointerInput::Phase;
    // A mouse may move with nothing held, but a touch counts only from its press to its release.
    const bool needsPress = input.phase == Phase::Up || (input.isTouch && input.phase != Phase::Down);
    if (needsPress && !_heldPointer)
        return;

    if (input.phase == Phase::Up)
        _heldPointer.reset();
    else if (input.phase == Phase::Down || _heldPointer)
        _heldPointer = input;
    _waiting.emplace_back(input);
}

void InputQueue::letGo()
{
    for (const Key key : std::exchange(_heldKeys, {}))
        _waiting.emplace_back(KeyInput{key, false});

    // Just above the stage: the release is no click, and a slider's thumb stays where it is.
    if (_heldPointer)
        push(PointerInput{PointerInput::Phase::Up, {_heldPointer->position.x, -1}, _heldPointer->isTouch});
}

std::vector<Input> InputQueue::take()
{
    // With A down, A up, B down waiting, the first call returns A down alone; the other two stay,
    // in order, for the next.
    std::vector<Key> pressed;
    auto end = _waiting.begin();
    for (; end != _waiting.end(); ++end) {
        const auto* input = std::get_if<KeyInput>(&*end);
        if (input && input->isDown)
            pressed.push_back(input->key);
        else if (input && std::find(pressed.begin(), pressed.end(), input->key) != pressed.end())
            break;
    }

    std::vector<Input> taken(_waiting.begin(), end);
    _waiting.erase(_waiting.begin(), end);
    return taken;
}

} // namespace vt
