#pragma once

#include <cstddef>
#include <string>

namespace vt {

/// Receives the answers of a message box.
class IVTMessagePopoverDelegate {
public:
    virtual ~IVTMessagePopoverDelegate() = default;

    /// True lets the box close.
    virtual bool popoverDidCancel() = 0;

    /// The box stays open; the delegate decides what follows.
    virtual void popoverDidSelectOption(std::size_t index, const std::string& title) = 0;
};

} // namespace vt
