/*
 * Fetches one file, passes its text to the subclass's read(), and reports the outcome to the
 * owner.
 */
#include "core/commands/LoadFileStep.h"

#include "core/Notifications.h"
#include "kelp/Log.h"
#include "platform/base/DataError.h"
#include "platform/load/Fetch.h"

namespace vt {

LoadFileStep::LoadFileStep(std::string_view subject, std::optional<double> share)
    : _subject(subject)
    , _share(share)
{
}

void LoadFileStep::execute(const Notification&)
{
    // The callbacks hold the step, so it lives until the answer comes.
    const auto self = shared(*this);
    fetch(url(), {[self](const std::string& text) { self->receive(text); },
                  [self](const std::string& error) { self->fail(error); }});
    // The share is announced once the fetch has been asked for, whatever its outcome; a step
    // without a share announces nothing.
    if (_share)
        sendNotification(Notifications::SET_INIT_STEP_VALUE, *_share);
}

void LoadFileStep::receive(const std::string& text)
{
    try {
        read(text);
    } catch (const DataError& error) {
        fail(error.what());
        // Without this return a failed step would also report success.
        return;
    }
    notifyOwner(true);
}

void LoadFileStep::fail(const std::string& error)
{
    Log::error("Could not load " + _subject + ' ' + error, this);
    notifyOwner(false);
}

} // namespace vt
