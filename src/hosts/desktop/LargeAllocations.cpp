#include "hosts/desktop/LargeAllocations.h"

#include <malloc.h>

namespace vt {

namespace {

/// A row of a small picture is smaller; a quarter of a megabyte is a picture of about 256 x 256.
constexpr int LARGE_ALLOCATION_BYTES = 256 * 1024;

} // namespace

void mapLargeAllocationsApart()
{
#ifdef M_MMAP_THRESHOLD
    mallopt(M_MMAP_THRESHOLD, LARGE_ALLOCATION_BYTES);
#endif
}

} // namespace vt
