#pragma once

#include "bake/common/Files.h"

#include <compare>
#include <map>
#include <mutex>

namespace vt::bake {

/// Something that a job's result depends on.
struct Input {
    enum class Aspect : char {
        Contents = 'c', ///< a file's bytes, or those of every file below a folder
        Names = 'n',    ///< which files lie below a folder
    };

    Aspect aspect;
    std::string path;

    // The checker takes the literal 0 of a defaulted comparison for a null pointer.
    friend auto operator<=>(const Input&, const Input&) = default; // NOLINT(modernize-use-nullptr)
};

/// The digests of inputs, each taken once. Times play no part, so baked files stay valid in another checkout.
class Fingerprints {
public:
    std::string of(const Input& input);

private:
    std::string take(const Input& input);

    std::mutex _mutex;
    std::map<Input, std::string> _known;
};

} // namespace vt::bake
