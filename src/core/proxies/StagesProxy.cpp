/*
 * Builds the venues from JSON, refuses them unless every index matches its place, and from then on
 * addresses stages by StageId. The selection decides what nextStage(), nextLevel() and
 * unlockNextLevel() refer to. The unlocked flags live in the stage records, and saving them is
 * only requested here, by a notification.
 */
#include "core/proxies/StagesProxy.h"

#include "core/Notifications.h"
#include "core/proxies/LeaderboardProxy.h"
#include "platform/data/Json.h"

namespace vt {

namespace {

/// Masks, music and leaderboards all go by the indices.
template <class Record>
void requireNumberedInOrder(const std::vector<Record>& records, int count, const std::string& what)
{
    if (std::ssize(records) != count)
        throw DataError("there must be " + std::to_string(count) + ' ' + what);
    int expected = 0;
    for (const Record& record : records) {
        // Indices 0, 2, 1 fail at the second record, where 1 is expected.
        if (record.index != expected++)
            throw DataError("the " + what + " must be numbered in order, from 0");
    }
}

} // namespace

StagesProxy::StagesProxy(const Json& levels)
    : VTProxy(PROXY_NAME)
{
    for (const Json& level : levels.items())
        _model->levels.push_back(VTLevel::fromJson(level));

    requireNumberedInOrder(_model->levels, StageId::LEVEL_COUNT, "levels");
    for (const VTLevel& level : _model->levels)
        requireNumberedInOrder(level.stages, StageId::STAGES_PER_LEVEL, "stages in " + level.name);
}

void StagesProxy::selectStage(const VTLevel& level, int stage)
{
    // stageAt() checks both indices before the assignment, so a stage that does not exist throws
    // and leaves the old selection in place.
    _model->selection = {level.index, stageAt({level.index, stage}).index};
}

const VTStage* StagesProxy::nextStage() const
{
    const auto next = _model->selection.next();
    return next ? &stageAt(*next) : nullptr;
}

const VTLevel* StagesProxy::nextLevel() const
{
    const auto next = _model->selection.next();
    // Often the selected venue itself: with three stages in each, {0, 1} leads to venue 0 again
    // and {0, 2} to venue 1.
    return next ? &levelOf(*next) : nullptr;
}

void StagesProxy::unlockNextLevel()
{
    const auto next = _model->selection.next();
    if (!next || isUnlocked(*next))
        return;
    stageAt(*next).unlocked = true;
    sendNotification(Notifications::SAVE_LEVEL_STATE, true);
}

unsigned StagesProxy::getLevelState() const
{
    unsigned mask = 0;
    // The optional is both the position and the end mark: the walk stops when next() gives none.
    for (std::optional id = StageId{}; id; id = id->next()) {
        if (isUnlocked(*id))
            mask |= id->bit();
    }
    return mask;
}

void StagesProxy::setLevelStates(const LevelStates& states)
{
    // Walks the game's stages and not the input, so surplus flags are ignored.
    for (std::optional id = StageId{}; id; id = id->next())
        stageAt(*id).unlocked = states.at(id->level).at(id->stage);
}

void StagesProxy::unlockStages(unsigned mask)
{
    for (std::optional id = StageId{}; id; id = id->next()) {
        // A clear bit leaves the stage as it is. Unlike unlockNextLevel(), this requests no save.
        if ((mask & id->bit()) != 0)
            stageAt(*id).unlocked = true;
    }
}

void StagesProxy::setLeaderboardCurrentLevel() const
{
    getLeaderboardProxy()->setCursor(_model->selection);
}

// Const, yet it gives a mutable record, because constness does not reach through the shared
// pointer to the model.
VTLevel& StagesProxy::levelOf(StageId id) const
{
    return _model->levels.at(id.level);
}

VTStage& StagesProxy::stageAt(StageId id) const
{
    return levelOf(id).stages.at(id.stage);
}

} // namespace vt
