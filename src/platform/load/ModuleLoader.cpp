/*
 * Fetches a manifest, picks the files that this run's tags call for, requests them side by side
 * and adds them to the Definitions together. load() passes the manifest to loadManifest(), which
 * parses it and starts a ModuleLoad; that object counts arrivals and ends in finish() or fail().
 * Since nothing is added before the last arrival, a failed download leaves the Definitions
 * unchanged. The tags are read when the manifest is parsed, so they must be set by then.
 */
#include "platform/load/ModuleLoader.h"

#include "platform/Runtime.h"
#include "platform/data/Json.h"
#include "platform/host/ISoundOutput.h"
#include "platform/load/Definitions.h"

#include <algorithm>
#include <array>

namespace vt {

namespace {

Definition::Kind definitionKind(std::string_view word)
{
    using Kind = Definition::Kind;
    constexpr std::array<std::pair<std::string_view, Kind>, 5> KINDS{{{"image", Kind::Image},
                                                                      {"text", Kind::Text},
                                                                      {"font", Kind::Font},
                                                                      {"sound", Kind::Sound},
                                                                      {"music", Kind::Music}}};
    for (const auto& [name, kind] : KINDS) {
        if (name == word)
            return kind;
    }
    // loadManifest() catches this, so one needed file of unknown kind fails the whole module.
    throw DataError("unknown kind of file \"" + std::string(word) + '"');
}

std::vector<Definition> neededFiles(const Json& manifest, const std::vector<std::string>& tags)
{
    const auto isMet = [&](const Json& tag) { return std::find(tags.begin(), tags.end(), tag.text()) != tags.end(); };

    std::vector<Definition> files;
    for (const Json& file : manifest.requireArray("files")) {
        const Json::Array& conditions = file["when"].items();
        // Every tag listed must be present, and an empty list is met by any run. With only
        // "density2" set, a file that asks for "density2" and one more tag is left out. The kind
        // of such a file is not even looked up.
        if (std::all_of(conditions.begin(), conditions.end(), isMet))
            files.push_back(
                {file.requireText("name"), definitionKind(file.requireText("kind")), file.requireText("url")});
    }
    return files;
}

/// Pictures are decoded only when they are needed, but one that was cut short, or is none, can be told from its ends.
bool isWholePng(std::string_view bytes)
{
    return bytes.starts_with("\x89PNG") && bytes.ends_with("IEND\xAE\x42\x60\x82");
}

/// One module on its way. The requests for its files keep it alive.
class ModuleLoad : public std::enable_shared_from_this<ModuleLoad> {
public:
    ModuleLoad(Module module, std::vector<Definition> files, LoadCallbacks<Module> callbacks)
        : _module(std::move(module))
        , _files(std::move(files))
        , _callbacks(std::move(callbacks))
    {
    }

    // Separate from the constructor because shared_from_this() works only once a shared_ptr owns
    // the object.
    void start()
    {
        for (Definition& file : _files) {
            if (file.kind == Definition::Kind::Sound || file.kind == Definition::Kind::Music)
                continue;
            // fetch() answers in a later tick, so this count is complete before store() first
            // compares against it.
            ++_requested;
            // The callback refers to an element of _files, which holds because the vector is never
            // resized and `self` keeps it alive.
            fetch(file.url,
                  {[self = shared_from_this(), &file](std::string bytes) { self->store(file, std::move(bytes)); },
                   [self = shared_from_this()](const std::string& error) { self->fail(error); }});
        }
        // With nothing but sounds, or no files at all, no answer would ever lead to finish(), so
        // the load ends inside this call.
        if (_requested == 0)
            finish();
    }

private:
    void store(Definition& file, std::string bytes)
    {
        if (file.kind == Definition::Kind::Image && !isWholePng(bytes))
            fail(file.url + " is not a whole picture");
        // Stops a picture just refused above as well as files that arrive after another one has
        // failed.
        if (_hasFailed)
            return;

        file.bytes = std::move(bytes);
        ++_arrived;
        // Comes before finish(), so three files report (1, 3), (2, 3) and (3, 3), and only then is
        // the module loaded.
        if (_callbacks.onProgress)
            _callbacks.onProgress(_arrived, _requested);
        if (_arrived == _requested)
            finish();
    }

    void fail(const std::string& error)
    {
        // exchange() returns the old flag, so only the first of several failures is reported.
        if (!std::exchange(_hasFailed, true))
            _callbacks.onFailed(error);
    }

    void finish()
    {
        for (Definition& file : _files) {
            // The address must be used before the file is moved below. Music is not prepared in
            // advance.
            if (file.kind == Definition::Kind::Sound)
                Runtime::current().host().sound().prepare(file.url);
            Definitions::instance().add(std::move(file));
        }
        _callbacks.onLoaded(_module);
    }

    Module _module;
    std::vector<Definition> _files;
    LoadCallbacks<Module> _callbacks;
    std::size_t _requested = 0;
    std::size_t _arrived = 0;
    bool _hasFailed = false;
};

} // namespace

ModuleLoader& ModuleLoader::instance()
{
    return Runtime::shared<ModuleLoader>();
}

void ModuleLoader::load(const std::string& url, const LoadCallbacks<Module>& callbacks) const
{
    fetch(url,
          {[this, callbacks](const std::string& manifest) { loadManifest(manifest, callbacks); }, callbacks.onFailed});
}

void ModuleLoader::loadManifest(std::string_view manifest, LoadCallbacks<Module> callbacks) const
{
    Module module;
    std::vector<Definition> files;
    try {
        const Json parsed = Json::parse(manifest);
        module.mainClass = parsed["main"].text();
        files = neededFiles(parsed, _tags);
    } catch (const DataError& error) {
        callbacks.onFailed(error.what());
        return;
    }
    // No one else holds the load: the callbacks of its requests own it, and it goes when the last
    // of them does.
    std::make_shared<ModuleLoad>(std::move(module), std::move(files), std::move(callbacks))->start();
}

} // namespace vt
