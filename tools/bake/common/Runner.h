#pragma once

#include "bake/common/Plan.h"

namespace vt::bake {

/// What a bake did.
struct Report {
    int baked = 0;
    int upToDate = 0;
    std::vector<std::string> failures;
};

/// Runs the jobs that are out of date on all cores, and removes what no job makes any more. A job that fails does not
/// stop the others. `only` limits the bake to the jobs whose names contain it.
Report runPlan(const Plan& plan, std::string_view only = {});

} // namespace vt::bake
