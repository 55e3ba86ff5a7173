#pragma once

#include "kelp/events/AdvancedLoaderEvent.h"
#include "platform/base/EventDispatcher.h"
#include "platform/load/ModuleLoader.h"

namespace vt {

class Bitmap;

struct AdvancedLoaderParameters {
    bool enableProgressDispatch = true;
};

/// Loads a picture or a packaged module from an address, and announces the stages as AdvancedLoaderEvents. A load in
/// flight keeps its loader alive.
class AdvancedLoader : public EventDispatcher {
public:
    explicit AdvancedLoader(AdvancedLoaderParameters parameters = {});

    /// Supersedes an earlier load. The load also keeps `client` alive, for a listener that nothing else owns.
    void load(const std::string& url, std::shared_ptr<Object> client = nullptr);

    /// Stops announcing; when the content has not arrived yet, only after its CONTENT_READY.
    void close();
    bool hasClosed() const { return _hasClosed; }

    /// Drops the content, and announces nothing more of a load in flight.
    void unload();

    const std::string& url() const { return _url; }

    /// The picture, or none for a module.
    std::shared_ptr<Bitmap> getBitmapData() const { return _bitmap; }

    /// The name of a module's main class in the ClassRegistry; empty when it has none.
    const std::string& getContentClass() const { return _module.mainClass; }

    std::size_t getBytesLoaded() const { return _bytesLoaded; }
    std::size_t getBytesTotal() const { return _bytesTotal; }
    double getLoadProgress() const { return loadedFraction(_bytesLoaded, _bytesTotal); }

private:
    void takePicture(std::string_view bytes);
    void announceProgress(std::size_t loaded, std::size_t total);
    void announceContent();
    void announceFailure(const std::string& error);

    AdvancedLoaderParameters _parameters;
    std::string _url;
    std::shared_ptr<Bitmap> _bitmap;
    Module _module;
    std::size_t _bytesLoaded = 0;
    std::size_t _bytesTotal = 1;
    /// Tells the callbacks of the current load from those of earlier ones.
    unsigned _loadNumber = 0;
    bool _hasContent = false;
    bool _closesOnContent = false;
    bool _hasClosed = false;
};

} // namespace vt
