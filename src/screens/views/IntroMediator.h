#pragma once

#include "core/mediators/VTMediator.h"
#include "core/model/VTHelpPage.h"

namespace vt {

/// Gives the intro its pages, and leads on from it.
class IntroMediator : public VTMediator {
public:
    using VTMediator::VTMediator;

    static const std::vector<VTHelpPage>& getHelpPages();
    static void showLevelSelect();
};

} // namespace vt
