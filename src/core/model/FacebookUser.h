#pragma once

#include <string>
#include <vector>

namespace vt {

/// Somebody on the social network.
struct FacebookUser {
    std::string id;
    std::string name;
};

/// The player who is signed in.
struct FacebookOwner : FacebookUser {
    std::vector<FacebookUser> friends;
};

} // namespace vt
