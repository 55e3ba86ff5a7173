/*
 * Gives a test a fresh folder that is deleted with the object, so it must outlive whatever works
 * in it.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace vt::test {

/// A folder that only this user can enter, removed with all that it holds.
class TemporaryFolder {
public:
    TemporaryFolder()
    {
        // Replaces the X's in place, so the path holds the real name from here on.
        if (!mkdtemp(_path.data()))
            throw std::runtime_error("cannot make " + _path);
    }

    // A copy would delete the folder while the other object still used it.
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() { std::filesystem::remove_all(_path); }

    const std::string& path() const { return _path; }
    std::string operator/(const std::string& name) const { return _path + '/' + name; }

    void write(const std::string& name, const std::string& bytes) const
    {
        // Lets a name such as "content/assets/a.txt" be written without making its folders first.
        std::filesystem::create_directories(std::filesystem::path(*this / name).parent_path());
        std::ofstream(*this / name, std::ios::binary) << bytes;
    }

private:
    std::string _path = std::filesystem::temp_directory_path() / "vostrand-XXXXXX";
};

} // namespace vt::test
