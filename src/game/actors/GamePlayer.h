#pragma once

#include "game/actors/Character.h"

namespace vt {

/// The heroine.
class GamePlayer : public Character {
public:
    explicit GamePlayer(AnimationOffsets offsets);

    /// Her move in a frame of that length, in level units. A long frame takes her no further than one of 1/30 s.
    static Point controlVectorToPlayerSpeed(Point vector, double seconds);

    /// Chooses her animation and her facing.
    void handleMovementVector(Point displacement);

    /// Plays the action once, and then the idle that faces the same way.
    void playOnce(std::string_view action);

    /// Sizes her for her depth, and shows her facing.
    void setDepthScale(double scale);

protected:
    void initialize() override;

private:
    bool _facesLeft = false;
};

} // namespace vt
