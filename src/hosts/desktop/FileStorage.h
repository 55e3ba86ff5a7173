#pragma once

#include "platform/host/IStorage.h"

namespace vt {

/// Private files in one folder, which the first write makes.
class FileStorage : public IStorage {
public:
    explicit FileStorage(std::string folder);

    std::optional<std::string> read(const std::string& name) override;
    void write(const std::string& name, const std::string& text) override;
    void rename(const std::string& from, const std::string& to) override;

private:
    std::string pathOf(const std::string& name) const;

    std::string _folder;
};

} // namespace vt
