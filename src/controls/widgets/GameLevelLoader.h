#pragma once

#include "controls/widgets/ProgressBar.h"
#include "core/ui/VTScaleUI.h"

namespace vt {

/// The small panel that shows how far a stage has loaded.
class GameLevelLoader : public VTScaleUI {
public:
    GameLevelLoader();

    double percent() const { return _progressBar->percent(); }
    void setPercent(double percent) { _progressBar->setPercent(percent); }

protected:
    void buildInterface() override;

private:
    std::shared_ptr<ProgressBar> _progressBar;
};

} // namespace vt
