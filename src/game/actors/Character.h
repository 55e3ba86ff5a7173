#pragma once

#include "game/VTGameUI.h"
#include "game/level/LevelData.h"

namespace vt {

class TextureAtlas;

/// A figure that plays named actions from a sprite sheet, at 30 frames a second of wall-clock time. It stands on its
/// origin and is drawn facing right. An action loops until another replaces it.
class Character : public VTGameUI {
public:
    enum class Interrupt { AfterCurrentLoop, Now };

    /// Throws DataError when the sheet has not been built.
    Character(std::string_view sheet, AnimationOffsets offsets);

    void release() override;

    /// Asking for the action that is playing does not restart it. One without frames is logged and not played.
    /// Either way a stopped figure goes on.
    void play(std::string_view action, Interrupt interrupt = Interrupt::Now);

    /// Holds the frame that is showing.
    void stop() { _frameEvents.cancel(); }
    void resume();

    const std::string& currentAction() const { return _action; }
    int currentFrame() const { return _frame; }

private:
    void begin(std::string action);
    void step();
    void showFrame(int frame);

    std::string _sheet;
    std::shared_ptr<const TextureAtlas> _atlas;
    AnimationOffsets _offsets;

    std::string _action;
    std::string _nextAction;
    /// The action's frames, drawn by the figure itself, all from the corner where the first stands.
    std::vector<Texture> _frames;
    int _frame = 0;
    Point _frameTopLeft;

    double _timeCounter = 0;
    double _lastFrameTime = 0;
    Subscription _frameEvents;
};

} // namespace vt
