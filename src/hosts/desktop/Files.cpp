/*
 * Reads a file in one go, sized beforehand; a file that shrinks in between gives a short read and
 * so counts as unreadable.
 */
#include "hosts/desktop/Files.h"

#include <filesystem>
#include <fstream>

namespace vt {

std::optional<std::string> readFile(const std::string& path)
{
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error)
        return std::nullopt;

    std::string bytes(size, '\0');
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size)))
        return std::nullopt;
    return bytes;
}

} // namespace vt
