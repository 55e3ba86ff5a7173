#pragma once

#include "stages/bar/NightjarLogic.h"

namespace vt {

/// A night on which the DJ plays the records that he is handed. The patrons move to each, and until they have arrived
/// he takes no other.
class RequestNightLogic : public NightjarLogic {
public:
    using NightjarLogic::NightjarLogic;

protected:
    /// A deed for the DJ's table. `movePatrons` still sees the old record playing, and must end its scene.
    Answers::Deed request(std::string_view record, std::function<void()> movePatrons);

    bool isPlaying(std::string_view record) const { return _musicTrack == record; }

    /// Once all have arrived they block where they stand, and the DJ listens again.
    void endScene(Timeline& scene);
    void enableRequests() { _disableRequests = false; }

    /// One beer is all that he asks on these nights: he stops blocking, and goes where he is then directed.
    Direction dismiss(AnimatedProp& sleaze);

private:
    void acceptRecord(std::string_view record);

    /// The linkage of the record that is on; empty before the first.
    std::string _musicTrack;
    bool _disableRequests = false;
};

} // namespace vt
