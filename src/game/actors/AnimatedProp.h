#pragma once

#include "game/actors/Character.h"
#include "game/actors/Prop.h"

namespace vt {

/// A person of the stage, drawn from the sprite sheet that the linkage names.
class AnimatedProp : public Prop {
public:
    using Prop::Prop;

    void release() override;

    virtual void play(std::string_view action) { _character->play(action); }
    const std::string& currentAction() const { return _character->currentAction(); }

    void stop() override { _character->stop(); }
    void resume() override { _character->resume(); }

    void flip() { setScaleX(-scaleX()); }
    /// Faces left.
    void flipNegative();
    /// Faces right, as drawn.
    void flipPositive();

    /// A courtroom's bystander is nudged only once between two calls to order.
    bool alreadyMoved = false;

protected:
    void buildInterface() override;

    Character& character() { return *_character; }

private:
    std::shared_ptr<Character> _character;
};

} // namespace vt
