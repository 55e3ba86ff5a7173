/*
 * Restores progress and then volumes, each from its own StateFile. Both start from defaults that
 * the file can replace only as a whole. A wrong shape raises DataError, which StateFile catches,
 * so the defaults are still there to be applied afterwards.
 */
#include "core/mobile/commands/GetLocalState.h"

#include "core/mobile/commands/StateFile.h"
#include "core/proxies/StagesProxy.h"
#include "kelp/mvc/proxies/SoundProxy.h"

namespace vt {

namespace {

StagesProxy::LevelStates firstStageOnly()
{
    StagesProxy::LevelStates states(StageId::LEVEL_COUNT, std::vector<bool>(StageId::STAGES_PER_LEVEL));
    states.front().front() = true;
    return states;
}

// The length must match exactly: with LEVEL_COUNT at 4, lists of 3 or 5 venues are both refused.
// The returned reference points into the given Json.
const Json::Array& listOfLength(const Json& list, int length)
{
    if (std::ssize(list.items()) != length)
        throw DataError("expected a list of " + std::to_string(length));
    return list.items();
}

StagesProxy::LevelStates parseLevelStates(const Json& levels)
{
    StagesProxy::LevelStates states;
    for (const Json& level : listOfLength(levels, StageId::LEVEL_COUNT)) {
        auto& flags = states.emplace_back();
        for (const Json& flag : listOfLength(level, StageId::STAGES_PER_LEVEL)) {
            if (!flag.isBool())
                throw DataError("expected true or false");
            flags.push_back(flag.boolean());
        }
    }
    return states;
}

struct SavedVolumes {
    double music = 1;
    double effects = 1;
};

} // namespace

void GetLocalState::execute(const Notification&)
{
    restoreProgress();
    restoreVolumes();
}

void GetLocalState::restoreProgress()
{
    auto states = firstStageOnly();
    // The assignment follows a complete parse, so an error at the last flag leaves the defaults
    // untouched.
    StateFile::levels().read([&](const Json& levels) { states = parseLevelStates(levels); });
    getStagesProxy()->setLevelStates(states);
}

void GetLocalState::restoreVolumes()
{
    SavedVolumes volumes;
    StateFile::volumes().read([&](const Json& saved) {
        // Both numbers are read before the assignment, so a file with just one of them changes
        // neither volume.
        volumes =
            SavedVolumes{saved.requireNumber(StateFile::MUSIC_VOLUME), saved.requireNumber(StateFile::SFX_VOLUME)};
    });
    getSoundProxy()->setMusicVolume(volumes.music);
    getSoundProxy()->setSFXVolume(volumes.effects);
}

} // namespace vt
