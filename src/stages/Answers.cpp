/*
 * Tests each row at the moment it is called and runs the first that fits, so the order of the
 * calls is the order of precedence. Text rows become deeds that show a response, and both kinds
 * pass through one gate.
 */
#include "stages/Answers.h"

#include "game/script/StageLogicMediator.h"

namespace vt {

Answers::Answers(const Pickup* held, StageLogicMediator& mediator)
    : _held(held)
    , _mediator(mediator)
{
}

Answers& Answers::to(std::string_view linkage, const Deed& deed)
{
    return row(holds(linkage), deed);
}

Answers& Answers::to(std::string_view linkage, std::string_view response)
{
    return row(holds(linkage), response);
}

Answers& Answers::to(Linkages linkages, std::string_view response)
{
    for (const std::string_view linkage : linkages)
        to(linkage, response);
    return *this;
}

Answers& Answers::toOtherItems(std::string_view response)
{
    // Fits anything held, so rows for particular items have to come before it.
    return row(_held != nullptr, response);
}

Answers& Answers::toEmptyHand(std::string_view response)
{
    return row(_held == nullptr, response);
}

void Answers::otherwise(std::string_view response)
{
    row(true, response);
}

void Answers::otherwise(const Deed& deed)
{
    row(true, deed);
}

bool Answers::holds(std::string_view linkage) const
{
    return _held && _held->linkage() == linkage;
}

Answers& Answers::row(bool fits, const Deed& deed)
{
    // Later rows still evaluate their test, but the flag keeps their deeds from running.
    if (fits && !_isAnswered) {
        _isAnswered = true;
        deed();
    }
    return *this;
}

Answers& Answers::row(bool fits, std::string_view response)
{
    // Capturing by reference is enough, because the deed runs, if at all, before this call
    // returns.
    return row(fits, [&] { _mediator.showResponse(response, _held); });
}

} // namespace vt
