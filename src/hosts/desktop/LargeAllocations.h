#pragma once

namespace vt {

/// Has the C library give every large block (a picture's pixels, a decoded file) its own mapping, which goes back to
/// the system when it is freed. Otherwise the library raises that threshold as blocks are freed, and the pictures of
/// one stage after another scatter the heap so that it never shrinks. Call it before anything is allocated in earnest.
void mapLargeAllocationsApart();

} // namespace vt
