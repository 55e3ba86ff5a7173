/*
 * Opens a frame when its count differs in any way from the last one asked about, even by wrapping
 * round, or when something was left.
 */
#include "hosts/common/NewsGate.h"

namespace vt {

void NewsGate::beginFrame(std::uint32_t count)
{
    _count = count;
    _isOpen = _isLeft || _askedCount != count;
}

void NewsGate::asked(bool isLeft)
{
    _askedCount = _count;
    _isLeft = isLeft;
}

} // namespace vt
