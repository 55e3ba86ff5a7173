/*
 * Listens on the console's fixed link name and answers a version request by sending a text to the
 * link named by the caller of the constructor. Listening lasts as long as the subscription held in
 * _receiving.
 */
#include "kelp/DebugConsoleLink.h"

#include "kelp/Kelp.h"
#include "platform/Runtime.h"
#include "platform/host/ILocalLink.h"

namespace vt {

namespace {

constexpr const char* CONSOLE_LINK_NAME = "_briskDebugConsole";
constexpr std::string_view CONSOLE_CALLER = "app#com.brisk.debug.KelpDebug";

} // namespace

DebugConsoleLink::DebugConsoleLink(const std::string& connectionName)
{
    ILocalLink& link = Runtime::current().host().localLink();
    // The handler copies the name but refers to the host's link, which must therefore outlive the
    // subscription. Calls from other callers or with other methods are dropped silently.
    _receiving = link.connect(CONSOLE_LINK_NAME, [&link, connectionName](const LinkMessage& call) {
        // The console's other call, "requestBacktraces", has no answer.
        if (call.caller == CONSOLE_CALLER && call.method == "requestInfo")
            link.send(connectionName,
                      {"", "info", "[INFO] [Log] " + connectionName + " connected:\n" + versionLines()});
    });
}

std::string DebugConsoleLink::versionLines()
{
    return "Kelp Version: " + std::string(Kelp::KELP_VERSION) + "\n\tMVC Version: " + std::string(Kelp::MVC_VERSION)
           + "\n\tNineSlice Version: " + std::string(Kelp::NINE_SLICE_VERSION);
}

} // namespace vt
