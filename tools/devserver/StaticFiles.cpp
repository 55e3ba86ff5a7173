#include "devserver/StaticFiles.h"

#include "platform/base/Strings.h"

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
    constexpr int GZIP_WINDOW_BITS = MAX_WBITS + 16;
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GZIP_WINDOW_BITS, MAX_MEM_LEVEL, Z_DEFAULT_STRATEGY)
        != Z_OK)
        throw std::runtime_error("cannot compress");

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
    const std::vector<std::string> steps = split(path, '/');
    return path.starts_with('/') && path.find('\0') == std::string_view::npos
           && std::none_of(steps.begin(), steps.end(), [](const std::string& step) { return step.starts_with('.'); });
}

} // namespace

std::optional<std::string> readWholeFile(const std::string& path)
{
    std::error_code ignored;
    std::ifstream file(path, std::ios::binary);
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
        response.status = 403;
        response.set_content("That path leads outside the game's files.\n", "text/plain");
        return;
    }

    for (const std::string& folder : folders) {
        std::optional<std::string> bytes = folder.empty() ? std::nullopt : readWholeFile(folder + path);
        if (!bytes)
            continue;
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
