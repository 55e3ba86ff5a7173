#pragma once

#include "platform/base/Clock.h"
#include "platform/host/ISoundOutput.h"

#include <vector>

namespace vt::test {

/// One playing of a sound, with its present volume.
struct PlayedSound : Playback {
    double endsAt = 0;
    bool isPlaying = true;
};

/// Keeps a record in place of making a noise. Each pass of a sound lasts a second of virtual time.
class RecordedSound : public ISoundOutput {
public:
    using Records = std::vector<std::shared_ptr<PlayedSound>>;

    explicit RecordedSound(const IClock& clock);

    void prepare(const std::string& url) override { prepared.push_back(url); }
    std::unique_ptr<ISoundChannel> play(Playback playback) override;

    /// The sounds started so far whose address contains the pattern, oldest first.
    Records played(const std::string& pattern = {}) const;
    /// Those of them that have neither ended nor been stopped.
    Records playing(const std::string& pattern = {}) const;

    /// Lets the matching sounds reach their end in the next tick.
    void finish(const std::string& pattern = {});

    void deliver();
    void abandon();

    std::vector<std::string> prepared;
    bool hasDevice = true;
    double passMilliseconds = 1000;

private:
    const IClock& _clock;
    Records _played;
    Records _live;
};

} // namespace vt::test
