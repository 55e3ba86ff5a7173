/*
 * Collects entries in memory and writes them as one JSON file under assets/modules. Folders are
 * listed through the task, so a manifest depends on which files exist and not on their contents.
 */
#include "bake/modules/Manifest.h"

namespace vt::bake {

Manifest::Manifest(Task& task)
    : _task(task)
{
}

std::vector<Path> Manifest::baked(const std::string& folder, std::string_view extension)
{
    return _task.list(CONTENT / "assets" / folder, extension);
}

void Manifest::add(const std::string& name, std::string_view kind, const Path& file, const Tags& when)
{
    // The url is relative to CONTENT, for example "assets/images/Cloud.png".
    _files.push_back(Json::object({{"name", name},
                                   {"kind", kind},
                                   {"url", file.lexically_relative(CONTENT).string()},
                                   {"when", Json::array({when.begin(), when.end()})}}));
}

void Manifest::write(const std::string& module, const std::string& mainClass)
{
    Json manifest;
    if (!mainClass.empty())
        manifest.set("main", mainClass);
    manifest.set("files", Json::array(_files));
    _task.write(CONTENT / "assets/modules" / (module + ".json"), manifest.serialize());
}

} // namespace vt::bake
