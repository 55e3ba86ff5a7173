/*
 * Finds files for HTTP requests in a list of folders. serveFile() first judges the path by its
 * text alone, then has locate() resolve it in one folder after another. A missing file moves the
 * search on to the next folder, while a path that resolves outside its folder ends the search with
 * a 403. When the folders run out, the answer is a 404.
 */
#include "devserver/StaticFiles.h"

#include "platform/base/Strings.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <httplib.h>
#include <sstream>
#include <zlib.h>

namespace vt::devserver {

namespace {

struct FileType {
    std::string_view extension;
    const char* mediaType;
    /// The HTTP library compresses text by itself, and leaves the rest to us.
    bool needsCompressing = false;
};

FileType fileTypeOf(std::string_view path)
{
    constexpr std::array<FileType, 9> TYPES{{
        {".html", "text/html; charset=utf-8"},
        {".css", "text/css"},
        {".js", "application/javascript"},
        {".json", "application/json"},
        {".xml", "application/xml"},
        {".png", "image/png"},
        {".mp3", "audio/mpeg"},
        {".ttf", "font/ttf", true},
        {".wasm", "application/wasm", true},
    }};
    for (const FileType& type : TYPES) {
        if (path.ends_with(type.extension))
            return type;
    }
    return {"", "application/octet-stream"};
}

std::string gzipped(std::string bytes)
{
    // Adding 16 makes zlib write a gzip header and trailer in place of its own, to match the
    // "gzip" content encoding.
    constexpr int GZIP_WINDOW_BITS = MAX_WBITS + 16;
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GZIP_WINDOW_BITS, MAX_MEM_LEVEL, Z_DEFAULT_STRATEGY)
        != Z_OK)
        throw std::runtime_error("cannot compress");

    // deflateBound gives the most room the packed data can need, so a single call with Z_FINISH
    // does the work without a loop.
    std::string packed(deflateBound(&stream, bytes.size()), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(bytes.data());
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = static_cast<uInt>(packed.size());
    deflate(&stream, Z_FINISH);
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    return packed;
}

bool staysInside(std::string_view path)
{
    // Refusing each step that begins with a dot covers "..", "." and hidden files alike. A zero
    // byte is refused because system calls would end the path there.
    const std::vector<std::string> steps = split(path, '/');
    return path.starts_with('/') && path.find('\0') == std::string_view::npos
           && std::none_of(steps.begin(), steps.end(), [](const std::string& step) { return step.starts_with('.'); });
}

enum class Place { Missing, Inside, Outside };

/// Where the path below the folder leads once its links are followed.
std::pair<Place, std::filesystem::path> locate(const std::string& folder, const std::string& path)
{
    std::error_code missing;
    const std::filesystem::path root = std::filesystem::canonical(folder, missing);
    // canonical() clears the error when it succeeds, so it is not called for a missing folder,
    // whose error would be lost.
    const std::filesystem::path file = missing ? root : std::filesystem::canonical(folder + path, missing);
    if (missing)
        return {Place::Missing, {}};
    // This compares whole path elements: with the root /a/site, the file /a/site-old/x is outside,
    // though its text begins the same way.
    const bool inside = std::mismatch(root.begin(), root.end(), file.begin(), file.end()).first == root.end();
    return {inside ? Place::Inside : Place::Outside, file};
}

void refuse(httplib::Response& response)
{
    response.status = 403;
    response.set_content("That path leads outside the game's files.\n", "text/plain");
}

} // namespace

std::optional<std::string> readWholeFile(const std::string& path)
{
    std::error_code ignored;
    std::ifstream file(path, std::ios::binary);
    // On POSIX systems a directory can be opened as a stream too, so opening alone does not prove
    // a regular file. An empty file gives an empty string, not nullopt.
    if (!file || !std::filesystem::is_regular_file(path, ignored))
        return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

void serveFile(const std::vector<std::string>& folders, const httplib::Request& request, httplib::Response& response)
{
    const std::string path = request.path == "/" ? "/index.html" : request.path;
    if (!staysInside(path)) {
        refuse(response);
        return;
    }

    for (const std::string& folder : folders) {
        // An empty folder name counts as missing, since joined with the path it would name a file
        // from the root of the file system.
        const auto [place, file] =
            folder.empty() ? std::pair(Place::Missing, std::filesystem::path()) : locate(folder, path);
        if (place == Place::Outside) {
            refuse(response);
            return;
        }
        std::optional<std::string> bytes = place == Place::Inside ? readWholeFile(file.string()) : std::nullopt;
        if (!bytes)
            continue;
        // The type follows the requested path, so a link is judged by its own name and not by its
        // target's.
        const FileType type = fileTypeOf(path);
        if (type.needsCompressing && contains(request.get_header_value("Accept-Encoding"), "gzip")) {
            bytes = gzipped(std::move(*bytes));
            response.set_header("Content-Encoding", "gzip");
        }
        response.set_content(*bytes, type.mediaType);
        return;
    }
    response.status = 404;
    response.set_content("No such file.\n", "text/plain");
}

} // namespace vt::devserver
