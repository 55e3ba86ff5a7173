#pragma once

#include "core/ui/VTUI.h"
#include "screens/popovers/AudioMediator.h"

namespace vt {

/// The music and sound-effect rows of the settings and pause popovers. A drag changes the volume at once, and letting
/// go stores it.
class VolumeSliders : public VTUI {
public:
    /// Where the rows stand on a panel, below its title.
    static constexpr double TOP = 88;

    explicit VolumeSliders(std::shared_ptr<AudioMediator> mediator);

protected:
    void buildInterface() override;

private:
    using VolumeSetter = void (AudioMediator::*)(double);

    void addRow(int row, std::string_view copyId, double volume, VolumeSetter set, VolumeSetter save);

    std::shared_ptr<AudioMediator> _mediator;
};

} // namespace vt
