#pragma once

#include "core/model/IVTMessagePopoverDelegate.h"

#include <memory>
#include <optional>
#include <vector>

namespace vt {

/// What a message box says, and who hears its answer.
struct VTPopoverMessage {
    /// Throws std::invalid_argument when there is neither a title nor a message.
    VTPopoverMessage(std::weak_ptr<IVTMessagePopoverDelegate> delegate, std::optional<std::string> title,
                     std::optional<std::string> message, std::string cancelTitle = "Cancel",
                     std::vector<std::string> buttonTitles = {});

    std::optional<std::string> title;
    std::optional<std::string> message;
    std::string cancelTitle;
    std::vector<std::string> buttonTitles;
    std::weak_ptr<IVTMessagePopoverDelegate> delegate;
};

} // namespace vt
