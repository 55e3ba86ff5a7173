#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace vt::bench {

/// One thing that the page fetches, and what crossed the wire for it: the answer's headers and its body.
struct Transfer {
    std::string path;
    std::size_t bytes = 0;
};

struct WebTransfers {
    std::vector<Transfer> files;

    /// Of a million bytes, as a browser's network log counts them.
    double megabytes() const;
};

/// Serves the baked web edition from the development server and fetches, as a browser would, all that the page asks
/// for before the title screen: the page and what it names, the program, the settings, the social network's script,
/// and every request and sound of the application's start-up. Throws when the web edition has not been built.
WebTransfers measureWebTransfer();

} // namespace vt::bench
