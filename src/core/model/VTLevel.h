#pragma once

#include "core/model/VTHelpPage.h"
#include "core/model/VTStage.h"
#include "platform/base/Clock.h"

#include <optional>
#include <vector>

namespace vt {

/// A venue and its stages.
struct VTLevel {
    /// Throws DataError for an object of another shape.
    static VTLevel fromJson(const Json& level);

    /// Whether its release date has come.
    bool isReleased() const;

    int index = 0;
    std::string name;
    std::string description;
    /// Local midnight of the release day; none for a venue that has always been open.
    std::optional<DateTime> available;
    std::vector<VTStage> stages;
    std::string style;
    VTHelpPage help;
};

} // namespace vt
