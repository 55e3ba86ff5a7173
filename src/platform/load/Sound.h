#pragma once

#include <string>

namespace vt {

/// Something that can be played. Sounds are told apart by identity: two objects of one address overlap when played.
struct Sound {
    std::string url;
};

} // namespace vt
