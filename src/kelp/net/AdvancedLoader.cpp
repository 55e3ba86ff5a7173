/*
 * Fetches an address and judges by the content whether it is a picture to decode or a manifest for
 * ModuleLoader. Both routes end in announceContent or announceFailure, which dispatch the events.
 * Each load has a number, and callbacks that carry an older one do nothing.
 */
#include "kelp/net/AdvancedLoader.h"

#include "kelp/Log.h"
#include "platform/base/DataError.h"
#include "platform/base/Strings.h"
#include "platform/display/Bitmap.h"

namespace vt {

AdvancedLoader::AdvancedLoader(AdvancedLoaderParameters parameters)
    : _parameters(parameters)
{
}

void AdvancedLoader::load(const std::string& url, std::shared_ptr<Object> client)
{
    if (std::exchange(_hasClosed, false))
        Log::warning("This loader has been closed, reusing it may be unreliable", this);
    // Must come before the callbacks are wrapped: it moves the load number on, and a number
    // captured earlier would make this load look outdated.
    unload();
    _url = url;
    _closesOnContent = false;

    // Wraps a callback so that it owns the loader and the client and runs only for the load that
    // made it. After two loads on a new loader the number is 2, so a late answer to the first
    // compares 2 with 1 and is dropped.
    const auto whileCurrent = [self = shared(*this), client = std::move(client), number = _loadNumber](auto callback) {
        return [self, client, number, callback](const auto&... arguments) {
            if (self->_loadNumber == number)
                callback(arguments...);
        };
    };
    const auto onFailed = whileCurrent([this](const std::string& error) { announceFailure(error); });
    const auto onProgress =
        whileCurrent([this](std::size_t loaded, std::size_t total) { announceProgress(loaded, total); });
    const auto onModule = whileCurrent([this](const Module& module) {
        _module = module;
        announceContent();
    });
    const auto onBytes = whileCurrent([=, this](const std::string& bytes) {
        // White space before the brace does not matter; whatever does not begin with one is
        // treated as a picture.
        if (trim(bytes).starts_with('{'))
            ModuleLoader::instance().loadManifest(bytes, {onModule, onFailed, onProgress});
        else
            takePicture(bytes);
    });

    // A manifest is next to nothing of its module, and counting it would send the progress to the end and back.
    const bool isManifest = url.ends_with(".json");
    fetch(url, {onBytes, onFailed, isManifest ? IHttpClient::Progress() : onProgress});
}

// Before the content is there, the wish is only noted, and announceContent turns it into the
// closed state.
void AdvancedLoader::close()
{
    (_hasContent ? _hasClosed : _closesOnContent) = true;
}

void AdvancedLoader::unload()
{
    ++_loadNumber;
    _bitmap = nullptr;
    _module = {};
    _hasContent = false;
}

void AdvancedLoader::takePicture(std::string_view bytes)
{
    try {
        _bitmap = Bitmap::decode(bytes);
    } catch (const DataError& error) {
        announceFailure(error.what());
        return;
    }
    announceContent();
}

void AdvancedLoader::announceProgress(std::size_t loaded, std::size_t total)
{
    // The counts are kept even when progress events are switched off, so the getters still follow
    // the load.
    _bytesLoaded = loaded;
    _bytesTotal = total;
    if (_parameters.enableProgressDispatch)
        dispatch(AdvancedLoaderEvent(AdvancedLoaderEvent::LOAD_PROGRESS, loaded, total));
}

void AdvancedLoader::announceContent()
{
    _hasContent = true;
    _hasClosed = _closesOnContent;
    dispatch(AdvancedLoaderEvent(AdvancedLoaderEvent::CONTENT_READY));
    // A listener to CONTENT_READY may have closed or unloaded this loader, so both flags are read
    // again before completion is announced.
    if (_hasContent && !_hasClosed)
        dispatch(AdvancedLoaderEvent(AdvancedLoaderEvent::LOAD_COMPLETE));
}

void AdvancedLoader::announceFailure(const std::string& error)
{
    Log::error("Error loading " + _url + ": " + error, this);
    dispatch(AdvancedLoaderEvent(AdvancedLoaderEvent::LOAD_FAILED));
}

} // namespace vt
