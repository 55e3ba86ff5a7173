/*
 * Samples key frames at one moment of an action. The constructor flattens a description into
 * tracks, and `addTo` reads each track and merges its value into a pose that other motions may
 * share. Echoes are copies of tracks, so they are made after the described tracks are in place.
 */
#include "bake/cast/Motion.h"

#include "platform/base/Numbers.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace vt::bake {

namespace {

constexpr std::array<std::string_view, 5> NOT_CHANNELS{"repeats", "echo", "front", "side", "back"};

/// A smooth loop through evenly spaced values. It runs straight where they do, which keeps a planted foot still.
double loopValue(const Json::Array& keys, double time)
{
    const double position = time * static_cast<double>(keys.size());
    const auto index = static_cast<std::size_t>(truncate(position));
    // The four keys around the position, wrapping at both ends. With 4 keys at time 0.875 the
    // position is 3.5, so these are keys 2, 3, 0 and 1, and `t` is 0.5.
    const auto key = [&](std::size_t step) { return keys[(index + keys.size() - 1 + step) % keys.size()].number(); };
    const double t = position - std::floor(position);
    const double cubic = 3 * (key(1) - key(2)) + key(3) - key(0);
    const double square = 2 * key(0) - 5 * key(1) + 4 * key(2) - key(3);
    return key(1) + t * (key(2) - key(0) + t * (square + t * cubic)) / 2;
}

double keyTime(const Json::Member& key)
{
    const auto time = parseNumber(key.first);
    if (!time)
        throw DataError("The key \"" + key.first + "\" is not a time");
    return *time;
}

/// Amounts ease from each timed key to the next; choices hold until it comes.
Json timedValue(const Json::Members& keys, double time)
{
    std::size_t next = 0;
    // Stops at the first later key, so the times must ascend. The two keys used below then never
    // share a time, and the divisor is positive.
    while (next < keys.size() && keyTime(keys[next]) <= time)
        ++next;
    if (next == 0)
        return keys.front().second;
    const Json::Member& from = keys[next - 1];
    if (next == keys.size() || from.second.isText())
        return from.second;
    const double t = (time - keyTime(from)) / (keyTime(keys[next]) - keyTime(from));
    // With 0 at time 0.2 and 10 at 0.6, time 0.3 gives a `t` of 0.25, which eases to 0.156 and
    // yields 1.56.
    return std::lerp(from.second.number(), keys[next].second.number(), t * t * (3 - 2 * t));
}

Json valueAt(const Json& keys, double time)
{
    if (!keys.items().empty())
        return loopValue(keys.items(), time);
    return keys.members().empty() ? keys : timedValue(keys.members(), time);
}

} // namespace

Motion::Motion(const Json& description, std::string_view view)
    : _repeats(description["repeats"].number(1))
{
    // A channel in both sections gets two tracks: the amounts add up, and the view's choice wins
    // because it comes later.
    for (const Json* section : {&description, &description[view]}) {
        for (const auto& [channel, keys] : section->members()) {
            if (std::ranges::count(NOT_CHANNELS, channel) == 0)
                _tracks.push_back({channel, keys});
        }
    }
    for (const auto& [bone, echo] : description["echo"].members())
        addEcho(bone, echo.requireText("of"), echo["lag"].number());
}

void Motion::addEcho(const std::string& bone, const std::string& leader, double lag)
{
    // Loops over a copy, because adding a track may move the vector's contents.
    for (const Track& track : std::vector(_tracks)) {
        if (track.channel.starts_with(leader + '.'))
            _tracks.push_back({bone + track.channel.substr(leader.size()), track.keys, lag});
    }
}

void Motion::addTo(Pose& pose, double time) const
{
    for (const Track& track : _tracks) {
        // The lag is a fraction of one repeat. Rounding down also wraps negative phases: -0.15
        // becomes 0.85.
        const double phase = time * _repeats - track.lag;
        const Json value = valueAt(track.keys, phase - std::floor(phase));
        if (!value.isText())
            pose.amounts[track.channel] += value.number();
        else if (!value.text().empty())
            pose.choices[track.channel] = value.text();
    }
}

} // namespace vt::bake
