/*
 * Trades records with the DJ under a lock: an accepted request sets `_disableRequests`, and the
 * call that `endScene` appends to the patrons' timeline clears it.
 */
#include "stages/bar/RequestNightLogic.h"

namespace vt {

Answers::Deed RequestNightLogic::request(std::string_view record, std::function<void()> movePatrons)
{
    // The deed keeps `record` as a view, so the text behind it must outlive the deed, as the
    // linkage constants do.
    return [this, record, movePatrons = std::move(movePatrons)] {
        if (_disableRequests)
            return _mediator->showResponse("dj_too_soon");

        _disableRequests = true;
        movePatrons();
        acceptRecord(record);
    };
}

void RequestNightLogic::endScene(Timeline& scene)
{
    scene.appendCall([this] {
        refreshBounds();
        enableRequests();
    });
}

Direction RequestNightLogic::dismiss(AnimatedProp& sleaze)
{
    sleaze.unblock();
    sleaze.play("walk_side");
    refreshBounds();
    respondSoon("sleaze_beer");
    return direct(sleaze);
}

void RequestNightLogic::acceptRecord(std::string_view record)
{
    _mediator->destroyHeldPickup();
    // The old track must be returned before it is overwritten: downtempo after upbeat gives her
    // the upbeat record back, while the first request returns nothing.
    if (!_musicTrack.empty())
        _mediator->receiveItem(_musicTrack);
    _musicTrack = record;
    playMusicOf(record);
    respondSoon("dj_record");
}

} // namespace vt
