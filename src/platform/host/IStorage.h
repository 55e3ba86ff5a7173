#pragma once

#include <optional>
#include <stdexcept>
#include <string>

namespace vt {

class StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The application's private files, by plain name. Every operation throws StorageError when it fails.
class IStorage {
public:
    virtual ~IStorage() = default;

    /// None when there is no such file.
    virtual std::optional<std::string> read(const std::string& name) = 0;

    /// All or nothing: after a failure or a crash the earlier content is still whole.
    virtual void write(const std::string& name, const std::string& text) = 0;

    virtual void rename(const std::string& from, const std::string& to) = 0;
};

} // namespace vt
