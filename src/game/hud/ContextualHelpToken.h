#pragma once

#include <string>

namespace vt {

/// What the help tab is asked to show: the action at hand, or a finished text.
struct ContextualHelpToken {
    /// A script's response. The other fields count only while this is empty.
    std::string plainText;
    /// Empty for an empty hand.
    std::string heldLinkage;
    /// Empty when nothing is within reach.
    std::string interactionLinkage;
    bool interactionIsPickup = false;
};

} // namespace vt
