#pragma once

namespace vt {

/// A web page shows everything at scale 1, and has a few pictures of its own. A phone has most pictures at two sizes.
enum class CatalogueSet { WebPage, Mobile };

/// Adds the thirteen catalogues to the library. They serve the files of the module that Bootstrap loads.
void addCatalogues(CatalogueSet set);

} // namespace vt
