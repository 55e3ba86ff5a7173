#pragma once

#include "bake/common/Canvas.h"
#include "bake/common/Task.h"

namespace vt::bake {

/// A picture that is measured in level units.
struct Swatch {
    static constexpr int PIXELS_PER_UNIT = 2;

    /// A transparent one.
    static Swatch blank(double width, double height);

    double width() const { return static_cast<double>(picture.width()) / PIXELS_PER_UNIT; }
    double height() const { return static_cast<double>(picture.height()) / PIXELS_PER_UNIT; }

    /// Stretches a part of this swatch over a box of the other.
    void copyTo(Swatch& target, const Rect& part, const Rect& box) const;
    void copyTo(Swatch& target, const Rect& box) const { copyTo(target, {0, 0, width(), height()}, box); }

    Canvas picture;
};

/// The drawings of art/rooms, each rendered once.
class Swatches {
public:
    explicit Swatches(Task& task);

    /// `colour` becomes the drawing's `currentColor`.
    const Swatch& get(const std::string& art, const std::string& colour = {});

private:
    Task& _task;
    std::map<std::string, Swatch> _rendered;
};

} // namespace vt::bake
