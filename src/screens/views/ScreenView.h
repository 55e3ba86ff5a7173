#pragma once

#include "core/ui/VTView.h"

namespace vt {

/// The base of the screens that the shell shows one at a time. Releasing one empties it, unbinds its mediator
/// and takes it off the shell.
class ScreenView : public VTView {
public:
    void release() override;

protected:
    /// For a released screen whose mediator goes with it, unless a newer screen has taken that over.
    static void retireMediator(VTMediator& mediator);

    /// Centres the node across the stage, with its top so far below that of the centre frame.
    void placeInFrame(Node& node, double top) const;

    /// From here on nothing on the screen takes a press, which could otherwise ask for a second successor.
    void beginToLeave() { setPointerChildren(false); }
    bool hasBegunToLeave() const { return !pointerChildren(); }
};

} // namespace vt
