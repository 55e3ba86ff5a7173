#pragma once

#include <map>
#include <string>

namespace vt::bake {

/// One instant of a performance, whoever gives it and from whichever side it is seen.
struct Pose {
    /// How far each bone is from rest, in pixels and degrees, by channel: "footR.up", "head.roll".
    std::map<std::string, double> amounts;

    /// Which drawing each switch shows: "eyes" may be "shut".
    std::map<std::string, std::string> choices;

    double amount(const std::string& bone, const std::string& channel) const
    {
        const auto found = amounts.find(bone + '.' + channel);
        return found == amounts.end() ? 0 : found->second;
    }
};

} // namespace vt::bake
