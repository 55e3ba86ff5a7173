/*
 * Loads the catalogue in the selection that suits the host, registers its fonts and then has the
 * root made. The tags are set before the load begins, because they choose which of the module's
 * files are wanted. A failed load and an unreadable font both end in failToBootstrap(), which
 * throws.
 */
#include "core/Bootstrap.h"

#include "core/VTApplication.h"
#include "platform/Runtime.h"
#include "platform/base/DataError.h"
#include "platform/display/FontLibrary.h"
#include "platform/host/IWindow.h"
#include "platform/load/Definitions.h"
#include "platform/load/ModuleLoader.h"

namespace vt {

namespace {

constexpr const char* CATALOGUE_URL = "assets/modules/Catalogue.json";

/// The words by which a module's manifest says who needs each of its files.
std::vector<std::string> moduleTags(IHost& host)
{
    const bool isPhone = host.info().edition == Edition::Phone;
    // The scale depends on the screen only on a phone. A web page stays at 1 and so never gets the
    // "enlarged" tag.
    const double scale = isPhone ? VTApplication::scaleForScreen(host.window().stageWidth()) : 1;
    std::vector<std::string> tags{isPhone ? "phone" : "web",
                                  VTApplication::isHighDensity(scale) ? "density2" : "density1"};
    if (scale > 1)
        tags.emplace_back("enlarged");
    return tags;
}

/// Without pictures and fonts there is no error box, so the host has to say it.
[[noreturn]] void failToBootstrap(const std::string& error)
{
    throw std::runtime_error("Could not load the game's pictures and fonts: " + error);
}

void registerLoadedFonts()
{
    const Definitions& definitions = Definitions::instance();
    for (const std::string& name : definitions.names(Definition::Kind::Font)) {
        try {
            FontLibrary::instance().add(name, definitions.bytes(name));
        } catch (const DataError& error) {
            // Adds the font's name to the error, and ends start-up at the first font that cannot
            // be read.
            failToBootstrap(name + " is " + error.what());
        }
    }
}

} // namespace

void bootstrap(std::function<void()> makeRoot)
{
    // The callback takes `makeRoot` over, since it may run after bootstrap() has returned. Fonts
    // come first so that the root can set text as soon as it is made.
    const auto onLoaded = [makeRoot = std::move(makeRoot)](const Module&) {
        registerLoadedFonts();
        makeRoot();
    };
    ModuleLoader::instance().setTags(moduleTags(Runtime::current().host()));
    ModuleLoader::instance().load(CATALOGUE_URL, {onLoaded, failToBootstrap});
}

} // namespace vt
