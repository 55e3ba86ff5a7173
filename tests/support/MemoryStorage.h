#pragma once

#include "platform/host/IStorage.h"

#include <map>

namespace vt::test {

/// Private files in memory. Each kind of operation can be made to fail.
class MemoryStorage : public IStorage {
public:
    std::optional<std::string> read(const std::string& name) override;
    void write(const std::string& name, const std::string& text) override;
    void rename(const std::string& from, const std::string& to) override;

    std::map<std::string, std::string> files;
    bool failsReads = false;
    bool failsWrites = false;
    bool failsRenames = false;
};

} // namespace vt::test
