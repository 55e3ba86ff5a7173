/*
 * Reads and writes whole files as bytes and lists folders. Files that cannot be opened or written
 * raise a BakeError with their name. The listings share one template, in which the iterator type
 * decides whether subfolders are entered and the filter decides what is kept.
 */
#include "bake/common/Files.h"

#include "bake/common/BakeError.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace vt::bake {

namespace fs = std::filesystem;

namespace {

template <class Iterator, class Filter>
std::vector<Path> sortedEntries(const Path& folder, Filter wanted)
{
    std::vector<Path> paths;
    // The iterator would throw for a missing folder.
    if (!fs::is_directory(folder))
        return paths;
    for (const fs::directory_entry& entry : Iterator(folder)) {
        // Only the entry's own name is tested, so a recursive listing still enters a folder whose
        // name starts with a dot.
        if (!entry.path().filename().string().starts_with('.') && wanted(entry))
            paths.push_back(entry.path());
    }
    // The file system gives entries in no fixed order; digests taken over a listing need a stable
    // one.
    std::sort(paths.begin(), paths.end());
    return paths;
}

} // namespace

std::string readFile(const Path& file)
{
    const std::ifstream in(file, std::ios::binary);
    // Opening a folder as a stream can succeed, so that case is tested separately.
    if (!in || fs::is_directory(file))
        throw BakeError(file, "cannot be read");
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

void writeFile(const Path& file, std::string_view bytes)
{
    // A bare file name has an empty parent, which cannot be created.
    if (file.has_parent_path())
        fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    // Flushing within the test reveals a full disk here; the destructor would hide the error.
    if (!(out << bytes << std::flush))
        throw BakeError(file, "cannot be written");
}

std::vector<Path> filesIn(const Path& folder, std::string_view extension)
{
    return sortedEntries<fs::directory_iterator>(folder, [&](const fs::directory_entry& entry) {
        // The extension is compared with its dot, as in ".svg".
        return entry.is_regular_file() && entry.path().extension() == extension;
    });
}

std::vector<Path> filesBelow(const Path& folder)
{
    return sortedEntries<fs::recursive_directory_iterator>(
        folder, [](const fs::directory_entry& entry) { return entry.is_regular_file(); });
}

std::vector<Path> foldersIn(const Path& folder)
{
    return sortedEntries<fs::directory_iterator>(folder,
                                                 [](const fs::directory_entry& entry) { return entry.is_directory(); });
}

} // namespace vt::bake
