#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// The baker works in the repository's root, and every path is relative to it.

namespace vt::bake {

using Path = std::filesystem::path;

inline const Path BAKED = "build/baked";
inline const Path CONTENT = "build/content";
inline const Path GALLERY = "build/gallery";

std::string readFile(const Path& file);

/// Makes the file's folder too.
void writeFile(const Path& file, std::string_view bytes);

// The listings are sorted, and those of a missing folder are empty.
std::vector<Path> filesIn(const Path& folder, std::string_view extension);
std::vector<Path> filesBelow(const Path& folder);
std::vector<Path> foldersIn(const Path& folder);

} // namespace vt::bake
