#pragma once

#include "core/model/StagesModel.h"
#include "core/proxies/VTProxy.h"

namespace vt {

/// The venues and their stages, which of them are unlocked, and the one chosen for play. The records stay where they
/// are for the whole run, so pointers to them may be kept.
class StagesProxy : public VTProxy {
public:
    static constexpr std::string_view PROXY_NAME = "StagesProxy";

    /// For each venue, whether each of its stages is unlocked.
    using LevelStates = std::vector<std::vector<bool>>;

    /// Throws DataError unless it is given a list of four venues of three stages, each at the place that it names.
    explicit StagesProxy(const Json& levels);

    const std::vector<VTLevel>& getLevels() const { return _model->levels; }

    /// Throws std::out_of_range for a stage that the game does not have.
    void selectStage(const VTLevel& level, int stage);

    StageId getSelection() const { return _model->selection; }
    int getSelectedLevelId() const { return _model->selection.level; }
    int getSelectedStageId() const { return _model->selection.stage; }
    const VTLevel& getSelectedLevel() const { return levelOf(_model->selection); }
    VTStage& getSelectedStage() { return stageAt(_model->selection); }

    /// The stage after the selection and the venue that holds it; none after the last.
    const VTStage* nextStage() const;
    const VTLevel* nextLevel() const;

    /// Unlocks the stage after the selection and has the progress saved, unless it is unlocked already.
    void unlockNextLevel();

    /// The unlock mask: the StageId::bit() of every unlocked stage.
    unsigned getLevelState() const;
    bool isUnlocked(StageId id) const { return stageAt(id).unlocked; }

    /// Locks as well as unlocks. Throws std::out_of_range when a stage has no flag.
    void setLevelStates(const LevelStates& states);

    /// Unlocks the stages of the mask, and locks none.
    void unlockStages(unsigned mask);

    /// Moves the leaderboard's cursor to the selection.
    void setLeaderboardCurrentLevel() const;

private:
    VTLevel& levelOf(StageId id) const;
    VTStage& stageAt(StageId id) const;

    std::shared_ptr<StagesModel> _model = make<StagesModel>();
};

} // namespace vt
