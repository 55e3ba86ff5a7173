#pragma once

#include "core/ui/VTView.h"

namespace vt {

/// The sky under every screen: a picture with a darkened rim, and two clouds that drift across it without end. In a web
/// page they drift from the start; on a phone they wait for play().
class ApplicationBackground : public VTView {
public:
    void play();
    void stop();

protected:
    void buildInterface() override;

private:
    void drawBackdrop();
    void addCloud(Point start, double size);

    std::vector<AnimationHandle> _drifts;
};

} // namespace vt
