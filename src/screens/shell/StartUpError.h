#pragma once

#include "core/model/VTPopoverMessage.h"

namespace vt {

/// The box that says that the game could not start. Its words are built in, since the copy file may be what is missing.
inline VTPopoverMessage startUpError(std::weak_ptr<IVTMessagePopoverDelegate> delegate)
{
    return {std::move(delegate), "Error", "There was an error starting the game.", "OK"};
}

} // namespace vt
