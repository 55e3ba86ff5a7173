#pragma once

#include "platform/tween/Animation.h"

#include <vector>

namespace vt {

/// Owns the animations that are under way and moves them on once a tick, oldest first. One for each runtime.
class TweenClock {
public:
    enum class Unit { Seconds, Frames };

    void add(std::shared_ptr<Animation> animation, Unit unit = Unit::Seconds);
    void advance();

    void forEachTween(const std::function<void(Tween&, bool isRunning)>& visit);
    std::size_t animationCount() const;

private:
    struct Entry {
        std::shared_ptr<Animation> animation;
        Unit unit;
        double lastReading;
        double elapsed = 0;
    };

    static double reading(Unit unit);

    std::vector<Entry> _entries;
};

} // namespace vt
