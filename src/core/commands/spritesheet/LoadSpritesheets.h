#pragma once

#include "core/commands/VTSequence.h"

namespace vt {

/// Loads the sprite-sheet index and then the atlas descriptions, sheet by sheet. On a phone the start-up waits for
/// them; in a web page it goes on at once. Either way SPRITESHEETS_READY announces the end.
class LoadSpritesheets : public VTSequence {
protected:
    void initialize(const Notification& notification) override;
    void complete(bool success) override;
};

} // namespace vt
