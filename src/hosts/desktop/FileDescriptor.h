#pragma once

#include <unistd.h>

namespace vt {

/// An open file or socket, closed when this goes.
class FileDescriptor {
public:
    /// Takes what open() or socket() gave, also when that failed.
    explicit FileDescriptor(int number)
        : _number(number)
    {
    }

    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    ~FileDescriptor()
    {
        if (isOpen())
            close(_number);
    }

    bool isOpen() const { return _number >= 0; }
    int number() const { return _number; }

private:
    int _number;
};

} // namespace vt
