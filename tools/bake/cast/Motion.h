#pragma once

#include "bake/cast/Pose.h"
#include "platform/data/Json.h"

#include <vector>

namespace vt::bake {

/// Key frames for some of a figure's channels. An action is the sum of several motions, so that one walk serves
/// everybody and a second motion gives it a manner.
class Motion {
public:
    /// Takes the keys for all views and those under this view's name. Throws DataError.
    Motion(const Json& description, std::string_view view);

    /// Adds the motion's amounts to the pose and overrides its choices. `time` runs from 0 to 1 over the action.
    void addTo(Pose& pose, double time) const;

private:
    struct Track {
        std::string channel;
        Json keys;
        double lag = 0;
    };

    void addEcho(const std::string& bone, const std::string& leader, double lag);

    std::vector<Track> _tracks;
    double _repeats;
};

} // namespace vt::bake
