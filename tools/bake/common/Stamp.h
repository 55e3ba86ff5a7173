#pragma once

#include "bake/common/Fingerprints.h"

#include <set>

namespace vt::bake {

/// The record of a job's last successful run: what it read and what it wrote.
struct Stamp {
    std::string keyDigest;
    std::map<Input, std::string> inputs;
    std::set<Path> outputs;

    /// A missing or damaged file gives a stamp that is current for no job.
    static Stamp load(const Path& file);
    void save(const Path& file) const;

    bool isCurrent(const std::string& currentKeyDigest, Fingerprints& fingerprints) const;
};

} // namespace vt::bake
