#pragma once

#include "core/ui/VTUI.h"

namespace vt {

/// The busy indicator: four dots that light up and fade in turn. It runs from the moment it is made.
class Distractor : public VTUI {
public:
    /// Goes on from where hide() stopped it.
    void show() { _loop.resume(); }
    void hide();

protected:
    void buildInterface() override;

private:
    AnimationHandle _loop;
};

} // namespace vt
