#include "bench/WebTransfer.h"

#include "bench/BenchRun.h"
#include "devserver/DevServer.h"
#include "hosts/common/Addresses.h"
#include "hosts/desktop/Files.h"
#include "platform/data/Json.h"

#include <httplib.h>

#include <filesystem>
#include <regex>
#include <set>
#include <stdexcept>

namespace vt::bench {

namespace {

/// What Chromium accepts over plain HTTP.
constexpr const char* BROWSER_ENCODINGS = "gzip, deflate";
/// As a browser's network log counts them.
constexpr double MEGABYTE = 1e6;
constexpr std::size_t LINE_END = 2;

/// The addresses that a page, style sheet or script names for the browser to fetch at once, relative to the site.
std::vector<std::string> namedIn(const std::string& path, const std::string& text)
{
    static const std::regex HTML_REFERENCE(R"re((?:src|href)="([^"]+)")re");
    static const std::regex CSS_REFERENCE(R"re(url\(["']?([^"')]+)["']?\))re");
    static const std::regex SCRIPT_REFERENCE(
        R"re((?:from\s*|import\s*\(\s*)["'](\.{1,2}/[^"']+)["']|["']([\w.-]+\.wasm)["'])re");

    const std::regex* pattern = &SCRIPT_REFERENCE;
    if (path.ends_with(".html"))
        pattern = &HTML_REFERENCE;
    else if (path.ends_with(".css"))
        pattern = &CSS_REFERENCE;
    else if (!path.ends_with(".js"))
        return {};

    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    std::vector<std::string> named;
    for (auto match = std::sregex_iterator(text.begin(), text.end(), *pattern); match != std::sregex_iterator();
         ++match) {
        const std::string reference = (*match)[1].matched ? (*match)[1].str() : (*match)[2].str();
        if (!isAbsoluteAddress(reference))
            named.push_back((folder / reference).lexically_normal().string());
    }
    return named;
}

/// The addresses on our own server that the application asks for while it starts, up to its title screen: its
/// requests, and the sounds that the page fetches at once, those prepared and the loops. A single sound is not
/// fetched before the player's first gesture.
std::vector<HttpRequest> startUpRequests()
{
    BenchRun run({Edition::WebPage, 960, 550});
    run.startApplicationUntilTitle();
    std::vector<HttpRequest> requests = run.host().http().requests();
    for (const std::string& url : run.host().sound().prepared)
        requests.push_back({.url = url});
    for (const auto& played : run.host().sound().played()) {
        if (played->loops > 1)
            requests.push_back({.url = played->url});
    }
    return requests;
}

/// The answer as it crossed the wire: its status line, headers and body.
std::size_t bytesOf(const httplib::Response& answer)
{
    std::size_t bytes = answer.version.size() + 1 + std::to_string(answer.status).size() + 1 + answer.reason.size()
                        + LINE_END + answer.body.size();
    for (const auto& [name, value] : answer.headers)
        bytes += name.size() + 2 + value.size() + LINE_END;
    return bytes + LINE_END;
}

std::string pathOn(const std::string& url)
{
    if (!isAbsoluteAddress(url))
        return "/" + url;
    // Past "http://host:port".
    const std::size_t path = url.find('/', url.find("//") + 2);
    return path == std::string::npos ? "/" : url.substr(path);
}

} // namespace

double WebTransfers::megabytes() const
{
    std::size_t total = 0;
    for (const Transfer& file : files)
        total += file.bytes;
    return static_cast<double>(total) / MEGABYTE;
}

WebTransfers measureWebTransfer()
{
    const std::string site = VOSTRAND_WEB_SITE_DIR;
    if (!std::filesystem::exists(site + "/vostrand.wasm"))
        throw std::runtime_error("the web edition is not built; run scripts/build web vostrand");

    std::string settings = readFile(VOSTRAND_SOURCE_DIR "/settings.example.json").value_or("{}");
    Json parsed = Json::parse(settings);
    parsed.set("SigningValue", "OnlyForTheBenchmark000000");
    devserver::DevServer server({.settings = parsed.serialize(), .folders = {site, VOSTRAND_CONTENT_DIR}});

    httplib::Client client("127.0.0.1", server.port());
    client.set_decompress(false);
    const httplib::Headers headers{{"Accept-Encoding", BROWSER_ENCODINGS}};

    WebTransfers transfers;
    std::set<std::string> fetched;
    const auto fetch = [&](const HttpRequest& request) {
        const std::string path = pathOn(request.url);
        if (!fetched.insert(path).second)
            return false;
        const auto answer = request.method == HttpRequest::Method::Post
                                ? client.Post(path, headers, request.body, "application/x-www-form-urlencoded")
                                : client.Get(path, headers);
        if (!answer || answer->status != 200)
            throw std::runtime_error("the development server did not serve " + path);
        transfers.files.push_back({path, bytesOf(*answer)});
        return true;
    };

    // The page and all that it names, as deep as that goes.
    std::vector<std::string> toFetch{"/index.html"};
    while (!toFetch.empty()) {
        const std::string path = toFetch.back();
        toFetch.pop_back();
        if (!fetch({.url = path.substr(1)}))
            continue;
        for (const std::string& named : namedIn(path, readFile(site + path).value_or("")))
            toFetch.push_back(named.starts_with('/') ? named : "/" + named);
    }

    // The page reads the settings, and the web page's edition loads the social network's script with them.
    fetch({.url = "settings.json"});
    fetch({.url = parsed["SocialSdkUrl"].text()});
    for (const HttpRequest& request : startUpRequests())
        fetch(request);
    return transfers;
}

} // namespace vt::bench
