#pragma once

#include "bake/cast/Role.h"
#include "bake/common/Atlas.h"
#include "bake/common/ContactSheet.h"

namespace vt::bake {

/// Renders every frame of one role at both densities, and writes them as its sprite sheet and its gallery page.
class SheetBaker {
public:
    SheetBaker(Task& task, const Role& role);

    /// Fills the pages and descriptions that the role's entry in the sprite-sheet index names.
    void write(const Json& indexEntry) const;

private:
    void addAction(const Role& role, const Role::Action& action);

    Task& _task;

    /// One for each density.
    std::vector<Atlas> _atlases;
    ContactSheet _strips;
};

/// A frame without its empty margins to the left and right, so that frames side by side share a floor.
Canvas croppedAtSides(const Canvas& frame);

} // namespace vt::bake
