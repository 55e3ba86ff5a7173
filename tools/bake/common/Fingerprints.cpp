/*
 * Computes SHA-256 digests of files and folders and keeps them by input, for many threads at once.
 * A folder's digest is built from those of its files, which go through the same store.
 */
#include "bake/common/Fingerprints.h"

#include "platform/data/Sha256.h"

namespace vt::bake {

std::string Fingerprints::of(const Input& input)
{
    {
        const std::lock_guard lock(_mutex);
        if (const auto known = _known.find(input); known != _known.end())
            return known->second;
    }
    // The lock is free here because take() calls of() again for the files of a folder. Two threads
    // may thus digest the same input; emplace keeps the first result.
    const std::string digest = take(input);
    const std::lock_guard lock(_mutex);
    return _known.emplace(input, digest).first->second;
}

std::string Fingerprints::take(const Input& input)
{
    if (std::filesystem::is_regular_file(input.path))
        return sha256Hex(readFile(input.path));

    // A missing path lists no files and gets the digest of this line alone, which changes once a
    // file appears there.
    std::string listing = "folder\n";
    for (const Path& file : filesBelow(input.path)) {
        listing += file.string() + '\n';
        if (input.aspect == Input::Aspect::Contents)
            listing += of({input.aspect, file.string()});
    }
    return sha256Hex(listing);
}

} // namespace vt::bake
