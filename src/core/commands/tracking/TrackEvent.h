#pragma once

#include "core/commands/VTCommand.h"
#include "platform/data/Form.h"

namespace vt {

/// Reports what the player does to the analytics collector. START_TRACKING makes it, and from then on it posts an event
/// for every TRACK_EVENT. Nothing is retried, and with no collect address in the settings nothing is posted.
class TrackEvent : public VTCommand {
public:
    void execute(const Notification& notification) override;

private:
    void record(const std::string& action);
    FormFields describe(const std::string& action) const;

    std::string _propertyId;
};

} // namespace vt
