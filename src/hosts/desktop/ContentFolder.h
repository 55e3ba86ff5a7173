#pragma once

#include "platform/host/IHttpClient.h"

#include <optional>

namespace vt {

/// The folder that relative addresses name files in. No address leads out of it.
class ContentFolder {
public:
    explicit ContentFolder(std::string root);

    /// None for an address that would leave the folder.
    std::optional<std::string> pathOf(const std::string& url) const;

    /// The file as a server would answer it: 200 or 404.
    HttpResponse fetch(const std::string& url) const;

private:
    std::string _root;
};

} // namespace vt
