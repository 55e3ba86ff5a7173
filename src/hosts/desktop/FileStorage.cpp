/*
 * Keeps named texts as files and replaces them whole, so that a reader sees either the old text or
 * the new one. A write goes to a draft, is flushed, and is then renamed over the real name. Names
 * pass through pathOf(), and failures surface as StorageError.
 */
#include "hosts/desktop/FileStorage.h"

#include "hosts/desktop/FileDescriptor.h"
#include "hosts/desktop/Files.h"

#include <fcntl.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace vt {

namespace {

bool writeAndFlush(const std::string& path, std::string_view text)
{
    const FileDescriptor file(open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR));
    if (!file.isOpen())
        return false;
    // write() may take just part of the text or be interrupted by a signal, so the loop goes on
    // with what is left.
    while (!text.empty()) {
        const ssize_t written = write(file.number(), text.data(), text.size());
        if (written >= 0)
            text.remove_prefix(static_cast<std::size_t>(written));
        else if (errno != EINTR)
            return false;
    }
    return fsync(file.number()) == 0;
}

} // namespace

FileStorage::FileStorage(std::string folder)
    : _folder(std::move(folder))
{
}

std::string FileStorage::pathOf(const std::string& name) const
{
    // Refusing slashes and a leading dot keeps names inside the folder and away from the drafts,
    // which begin with a dot.
    if (name.empty() || name.front() == '.' || name.find('/') != std::string::npos)
        throw StorageError('"' + name + "\" is not a plain file name");
    return _folder + '/' + name;
}

std::optional<std::string> FileStorage::read(const std::string& name)
{
    const std::string path = pathOf(name);
    if (auto text = readFile(path))
        return text;
    // Only a file that does not exist counts as absent. One that exists but cannot be read throws,
    // lest it be taken for a fresh start.
    if (access(path.c_str(), F_OK) != 0 && errno == ENOENT)
        return std::nullopt;
    throw StorageError("cannot read " + path);
}

void FileStorage::write(const std::string& name, const std::string& text)
{
    const std::string path = pathOf(name);
    const std::string draft = _folder + "/." + name + '.' + std::to_string(getpid());

    // Without the folder the write fails, and that tells why.
    std::error_code ignored;
    std::filesystem::create_directories(_folder, ignored);

    if (!writeAndFlush(draft, text) || std::rename(draft.c_str(), path.c_str()) != 0) {
        // The reason is copied before unlink(), which may change errno.
        const std::string reason = std::strerror(errno);
        unlink(draft.c_str());
        throw StorageError("cannot write " + path + ": " + reason);
    }
    // Flushing the folder makes the rename itself last through a power cut. Its result is not
    // checked.
    fsync(FileDescriptor(open(_folder.c_str(), O_RDONLY | O_CLOEXEC)).number());
}

void FileStorage::rename(const std::string& from, const std::string& to)
{
    std::error_code error;
    std::filesystem::rename(pathOf(from), pathOf(to), error);
    if (error)
        throw StorageError("cannot rename " + pathOf(from) + ": " + error.message());
}

} // namespace vt
