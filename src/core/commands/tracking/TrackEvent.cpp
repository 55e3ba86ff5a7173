/*
 * Posts a form-encoded event to the analytics collector at the start of tracking and then for each
 * TRACK_EVENT. execute() subscribes, stores the property id and records the session start.
 * record() has describe() build the fields, logs them and sends them; the answer changes nothing
 * but the log.
 */
#include "core/commands/tracking/TrackEvent.h"

#include "core/Notifications.h"
#include "core/Settings.h"
#include "core/VTApplication.h"
#include "core/proxies/ApplicationProxy.h"
#include "kelp/Log.h"
#include "platform/Runtime.h"
#include "platform/host/IWindow.h"

namespace vt {

namespace {

constexpr const char* SESSION_START_ACTION = "GameStart";

/// Keeps the tracker listening, and so alive, for the rest of the run.
struct RunningTracker {
    Subscription events;
};

Json formAsObject(const FormFields& fields)
{
    Json object;
    for (const auto& [name, value] : fields)
        object.set(name, value);
    return object;
}

} // namespace

void TrackEvent::execute(const Notification& notification)
{
    Runtime::shared<RunningTracker>().events =
        facade().observe(Notifications::TRACK_EVENT, [self = shared(*this)](const Notification& event) {
            self->record(event.body(Notifications::TRACK_EVENT));
        });
    // Has to be set before the first record(), because describe() puts it into every event.
    _propertyId = notification.body(Notifications::START_TRACKING);
    Log::debug("Launch GA Tracker: " + _propertyId, this);
    record(SESSION_START_ACTION);
}

void TrackEvent::record(const std::string& action)
{
    Log::debug("Track Event(" + _propertyId + "): " + action, this);
    const FormFields fields = describe(action);
    Log::debug("Event data:", this);
    Log::debugObject(formAsObject(fields), this);

    // The fields are already in the log by now, so a run without an address still shows what would
    // have been sent.
    const std::string collectUrl = Settings::get(Settings::ANALYTICS_COLLECT_URL);
    if (collectUrl.empty())
        return;
    // The callback owns a copy of the action and a shared pointer to the command, so it does not
    // depend on record() still running when the answer comes.
    const auto logOutcome = [self = shared(*this), action](const HttpResponse& response) {
        if (response.isSuccess())
            Log::info("Tracking Complete (" + action + ')', self.get());
        else
            Log::error("Tracking Failed (" + action + ')', self.get());
    };
    Runtime::current().host().http().send({collectUrl, HttpRequest::Method::Post, encodeForm(fields)}, logOutcome);
}

FormFields TrackEvent::describe(const std::string& action) const
{
    IHost& host = Runtime::current().host();
    // A stage of 1024 by 768 gives "1024x768". It goes out as vp, and on mobile as sr too.
    const std::string size =
        std::to_string(host.window().stageWidth()) + 'x' + std::to_string(host.window().stageHeight());
    FormFields fields{
        {"v", "1"},
        {"tid", _propertyId},
        {"cid", getApplicationProxy()->getUUID()},
        {"t", "event"},
        {"ec", "Vostrand"},
        {"ea", action},
        {"ul", host.info().language},
        {"fl", host.info().runtimeVersion},
        {"an", "Vostrand Game"},
        {"av", getApplicationProxy()->getApplicationVersion()},
        {"vp", size},
    };
    // The comparison is by text, so a TRACK_EVENT whose body is "GameStart" would carry this field
    // as well.
    if (action == SESSION_START_ACTION)
        fields.emplace_back("sc", "start");
    if (VTApplication::sharedApplication()->isMobile())
        fields.emplace_back("sr", size);
    return fields;
}

} // namespace vt
