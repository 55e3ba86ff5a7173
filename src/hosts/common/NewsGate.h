#pragma once

#include <cstdint>
#include <optional>

namespace vt {

/// Tells a host whether a frame needs to ask the system what has happened. Where each question is a call into another
/// runtime, as into a web page, the system counts what it queues for the game and passes that count with each frame;
/// a frame whose count has not moved since the system was last asked has nothing to ask.
class NewsGate {
public:
    /// At the start of a frame, with the system's count so far. It may wrap round.
    void beginFrame(std::uint32_t count);

    /// Whether the ticks of this frame ask the system. Every tick of such a frame asks, as when nothing was counted.
    bool isOpen() const { return _isOpen; }

    /// The system has been asked for all that this frame's count covers. What it queues from here on, even inside
    /// one of the game's own calls during the frame, moves the count that the next frame brings. With `isLeft` some
    /// was left waiting, so the next frame asks again whatever its count.
    void asked(bool isLeft = false);

private:
    std::uint32_t _count = 0;
    /// None until the first asking: what the system queued before the game began has to be fetched too.
    std::optional<std::uint32_t> _askedCount;
    bool _isLeft = false;
    bool _isOpen = true;
};

} // namespace vt
