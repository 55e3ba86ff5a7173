#pragma once

#include "platform/base/Object.h"
#include "platform/tween/Animation.h"
#include "platform/tween/Ease.h"

#include <optional>
#include <string_view>
#include <vector>

namespace vt {

/// Moves properties of one target, which it holds weakly. Start values, and with them relative ends, are taken when
/// it first starts and kept for all later laps.
class Tween final : public Animation {
public:
    struct Track {
        std::string_view property;
        std::function<double()> get;
        std::function<void(double)> set;
        double end = 0;
        bool isRelative = false;
        std::optional<double> start;
        /// Makes the way a quadratic Bezier curve.
        std::optional<double> control;
        bool isReplaced = false;
    };

    Tween(Object& target, double duration);

    void addTrack(Track track) { _tracks.push_back(std::move(track)); }
    bool isOf(const Object& target) const { return _target.lock().get() == &target; }

    double lapDuration() const override { return _duration; }
    void forEachTween(const std::function<void(Tween&, bool)>& visit, bool isHeld) override;

    Easing easing = Ease::quadOut;
    /// Every other lap runs backwards.
    bool isYoyo = false;
    std::function<void()> onUpdate;

private:
    double render(double time) override;
    void takeOver(const Object& target);
    void giveUp(std::string_view property);

    std::weak_ptr<Object> _target;
    double _duration;
    std::vector<Track> _tracks;
    bool _hasTakenOver = false;
};

} // namespace vt
