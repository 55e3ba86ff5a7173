#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace vt::bake {

/// A source that cannot be baked: its file and the reason.
class BakeError : public std::runtime_error {
public:
    BakeError(const std::filesystem::path& file, const std::string& reason)
        : std::runtime_error(file.string() + ": " + reason)
    {
    }
};

} // namespace vt::bake
