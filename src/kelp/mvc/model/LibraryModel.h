#pragma once

#include "kelp/data/IAssetGenerator.h"
#include "kelp/mvc/model/Model.h"

namespace vt {

/// The library's providers by kind, each list in the order in which they were added.
class LibraryModel : public Model {
public:
    using Generators = std::vector<std::shared_ptr<IAssetGenerator>>;

    Generators fontGenerators;
    Generators bitmapGenerators;
    Generators soundGenerators;
};

} // namespace vt
