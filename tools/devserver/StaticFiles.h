#pragma once

#include <optional>
#include <string>
#include <vector>

namespace httplib {
struct Request;
struct Response;
} // namespace httplib

namespace vt::devserver {

std::optional<std::string> readWholeFile(const std::string& path);

/// Answers with the file at the request's path below the first of the folders that has it, compressed where that pays
/// and the browser accepts it. A path that leads out of the folders, also through a link, is refused.
void serveFile(const std::vector<std::string>& folders, const httplib::Request& request, httplib::Response& response);

} // namespace vt::devserver
