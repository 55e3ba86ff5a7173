#pragma once

#include <string>

namespace vt {

/// Receives every line that the log shows.
class ILogDelegate {
public:
    virtual ~ILogDelegate() = default;
    virtual void message(const std::string& text, unsigned level) = 0;
};

} // namespace vt
