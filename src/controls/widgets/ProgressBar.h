#pragma once

#include "core/ui/VTUI.h"

namespace vt {

/// A framed bar that fills from the left.
class ProgressBar : public VTUI {
public:
    /// `forceMobile` gives a web page the short bar that phones always have.
    explicit ProgressBar(bool forceMobile = false);

    /// From 0 to 1. Nothing of the fill shows until it first changes.
    double percent() const { return _percent; }
    void setPercent(double percent);
    void addPercent(double delta) { setPercent(_percent + delta); }

protected:
    void buildInterface() override;

private:
    bool _forceMobile;
    double _percent = 0;
    BitmapPtr _fillArt;
    std::shared_ptr<Shape> _fill;
};

} // namespace vt
