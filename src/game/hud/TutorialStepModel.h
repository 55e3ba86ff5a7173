#pragma once

#include <string>

namespace vt {

/// One instruction of the tutorial, with its arrow and the corner in which its popup stands.
struct TutorialStepModel {
    std::string body;
    int index = 0;

    /// The prop or pickup to point at; empty for no arrow.
    std::string arrowLinkage;
    /// From the target's feet, in pixels at density 1. A negative x mirrors the arrow.
    double arrowX = 0;
    double arrowY = 0;

    bool displayAtBottom = false;
    bool displayAtRight = false;
};

} // namespace vt
