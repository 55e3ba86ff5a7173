#pragma once

#include "core/model/VTHelpPage.h"
#include "kelp/mvc/model/Model.h"

#include <vector>

namespace vt {

/// The general help pages in the order in which they are shown.
class HelpModel : public Model {
public:
    std::vector<VTHelpPage> pages;
};

} // namespace vt
