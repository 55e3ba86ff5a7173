#pragma once

#include <optional>

namespace vt {

/// A stage's place in the game: its venue, and its place within the venue, both counted from 0.
struct StageId {
    static constexpr int LEVEL_COUNT = 4;
    static constexpr int STAGES_PER_LEVEL = 3;
    static constexpr int STAGE_COUNT = LEVEL_COUNT * STAGES_PER_LEVEL;

    /// None before the first stage and after the last.
    static constexpr std::optional<StageId> fromIndex(int index)
    {
        if (index < 0 || index >= STAGE_COUNT)
            return std::nullopt;
        return StageId{index / STAGES_PER_LEVEL, index % STAGES_PER_LEVEL};
    }

    /// The place in the order of play, which is also the place in the level data.
    constexpr int index() const { return level * STAGES_PER_LEVEL + stage; }

    /// Its bit in the unlock mask.
    constexpr unsigned bit() const { return 1U << static_cast<unsigned>(index()); }

    constexpr std::optional<StageId> next() const { return fromIndex(index() + 1); }
    constexpr std::optional<StageId> previous() const { return fromIndex(index() - 1); }

    friend bool operator==(const StageId&, const StageId&) = default;

    int level = 0;
    int stage = 0;
};

} // namespace vt
