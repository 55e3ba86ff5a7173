#pragma once

#include "platform/load/Fetch.h"

#include <string_view>
#include <vector>

namespace vt {

/// What a loaded module says of itself. Its files have joined the Definitions.
struct Module {
    /// The name of its main class in the ClassRegistry; empty for a module that is only a library of files.
    std::string mainClass;
};

/// Loads packaged modules. A module is data: a JSON manifest that names its main class, whose code is linked in, and
/// lists its files, each with the tags that a run must have to need it.
///
///     {"main": "VTGame", "files": [{"name": "HudSheet2x", "kind": "image", "url": "...", "when": ["density2"]}]}
///
/// A module joins whole or not at all. Progress counts files.
class ModuleLoader {
public:
    static ModuleLoader& instance();

    /// What describes this run, such as its setting and its density.
    void setTags(std::vector<std::string> tags) { _tags = std::move(tags); }

    void load(const std::string& url, const LoadCallbacks<Module>& callbacks) const;

    /// Goes on from a manifest that has arrived already. Unlike load(), this may call back at once.
    void loadManifest(std::string_view manifest, LoadCallbacks<Module> callbacks) const;

private:
    std::vector<std::string> _tags;
};

} // namespace vt
