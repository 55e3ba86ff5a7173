#pragma once

#include "bake/common/Task.h"

namespace vt::bake {

/// The list of one module's files, made from what has been baked.
class Manifest {
public:
    /// A run loads a file only if it has all of these.
    using Tags = std::vector<std::string>;

    explicit Manifest(Task& task);

    /// The baked files in a folder of assets/.
    std::vector<Path> baked(const std::string& folder, std::string_view extension);

    void add(const std::string& name, std::string_view kind, const Path& file, const Tags& when = {});
    void write(const std::string& module, const std::string& mainClass = {});

private:
    Task& _task;
    Json::Array _files;
};

} // namespace vt::bake
