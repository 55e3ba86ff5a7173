/*
 * Stores the texts of a message box with a weak reference to its delegate, so the message does not
 * keep the delegate alive.
 */
#include "core/model/VTPopoverMessage.h"

#include <stdexcept>

namespace vt {

VTPopoverMessage::VTPopoverMessage(std::weak_ptr<IVTMessagePopoverDelegate> delegate, std::optional<std::string> title,
                                   std::optional<std::string> message, std::string cancelTitle,
                                   std::vector<std::string> buttonTitles)
    : title(std::move(title))
    , message(std::move(message))
    , cancelTitle(std::move(cancelTitle))
    , buttonTitles(std::move(buttonTitles))
    , delegate(std::move(delegate))
{
    // The parameters hide the members and have been moved from, hence this->. A present but empty
    // text passes.
    if (!this->title && !this->message)
        throw std::invalid_argument("A title or message is required when creating a VTPopoverMessage");
}

} // namespace vt
