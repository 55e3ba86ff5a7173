/*
 * Stands in for a sound device by sharing one record between the test, the list of live sounds and
 * the channel given to the caller. The record's end time is fixed when play starts, and deliver()
 * compares it with the virtual clock.
 */
#include "support/RecordedSound.h"

#include "platform/base/Strings.h"

#include <algorithm>
#include <utility>

namespace vt::test {

namespace {

class RecordedChannel : public ISoundChannel {
public:
    explicit RecordedChannel(std::shared_ptr<PlayedSound> record)
        : _record(std::move(record))
    {
    }

    ~RecordedChannel() override
    {
        // Letting go of the channel stops the sound, and its completion is never called.
        _record->isPlaying = false;
        _record->onComplete = {};
    }

    void setVolume(double volume) override { _record->volume = volume; }

private:
    std::shared_ptr<PlayedSound> _record;
};

} // namespace

RecordedSound::RecordedSound(const IClock& clock)
    : _clock(clock)
{
}

std::unique_ptr<ISoundChannel> RecordedSound::play(Playback playback)
{
    if (!hasDevice)
        return nullptr;
    // Loops of 0 and 1 both mean one pass: 1000 ms by default, against 3000 for 3.
    const double endsAt = _clock.milliseconds() + passMilliseconds * std::max(playback.loops, 1U);
    auto record = std::make_shared<PlayedSound>(PlayedSound{std::move(playback), endsAt});
    _played.push_back(record);
    _live.push_back(record);
    return std::make_unique<RecordedChannel>(std::move(record));
}

RecordedSound::Records RecordedSound::played(const std::string& pattern) const
{
    auto matching = _played;
    std::erase_if(matching, [&](const auto& record) { return !contains(record->url, pattern); });
    return matching;
}

RecordedSound::Records RecordedSound::playing(const std::string& pattern) const
{
    auto matching = played(pattern);
    std::erase_if(matching, [](const auto& record) { return !record->isPlaying; });
    return matching;
}

void RecordedSound::finish(const std::string& pattern)
{
    for (const auto& record : playing(pattern))
        record->endsAt = _clock.milliseconds();
}

void RecordedSound::deliver()
{
    std::erase_if(_live, [](const auto& record) { return !record->isPlaying; });
    // A copy is walked because a completion may start another sound, which appends to the live
    // list.
    for (const auto& record : Records(_live)) {
        if (record->endsAt > _clock.milliseconds())
            continue;
        record->isPlaying = false;
        // The callback is moved out first, since it may destroy its own channel, which clears the
        // record's.
        if (const auto onComplete = std::exchange(record->onComplete, {}))
            onComplete();
    }
}

void RecordedSound::abandon()
{
    // The records stay in the history, but their completions will not be called.
    for (const auto& record : std::exchange(_live, {}))
        record->onComplete = {};
}

} // namespace vt::test
