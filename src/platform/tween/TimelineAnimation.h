#pragma once

#include "platform/tween/Animation.h"

#include <vector>

namespace vt {

/// Plays animations at set times. However long a step is, it goes through every start and end on the way in order, so
/// that each call comes once and each tween starts from where the one before it ended.
class TimelineAnimation final : public Animation {
public:
    void insert(double time, std::shared_ptr<Animation> animation);

    double lapDuration() const override;
    void forEachTween(const std::function<void(Tween&, bool)>& visit, bool isHeld) override;

private:
    struct Item {
        double time;
        std::shared_ptr<Animation> animation;

        double start() const { return time + animation->timing.delay; }
        double end() const { return start() + animation->totalDuration(); }
    };

    double render(double time) override;
    void rewindContent() override;
    void rewindItems();

    /// False when a callback paused or killed the timeline on the way.
    bool playLapTo(double time);
    bool playItems(bool started);
    double nextChange(double limit) const;

    std::vector<Item> _items;
    double _lap = 0;
    double _lapTime = 0;
};

} // namespace vt
