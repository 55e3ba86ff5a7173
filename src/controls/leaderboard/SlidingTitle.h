#pragma once

#include "core/ui/VTUI.h"
#include "kelp/display/KelpBitmap.h"
#include "platform/display/TextField.h"

namespace vt {

/// The name of the stage on the leaderboard. A new name slides in while a picture of the old one slides out.
class SlidingTitle : public VTUI {
public:
    static constexpr double COLUMN_WIDTH = 350;

    enum class Direction { Down, Up };

    void setText(std::string text);
    void slideTo(std::string text, Direction direction);

protected:
    void buildInterface() override;

private:
    std::shared_ptr<TextField> _label;
    std::shared_ptr<KelpBitmap> _outgoing;
};

} // namespace vt
