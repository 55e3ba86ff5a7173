#pragma once

#include <stdexcept>

namespace vt {

/// What parsers and decoders throw for input that is malformed or lacks the shape asked of it.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace vt
