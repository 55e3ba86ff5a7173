#pragma once

#include "platform/base/Object.h"

namespace vt {

/// The base of the data that a proxy keeps.
class Model : public Object {
protected:
    /// Runs once, as part of making the model.
    virtual void initialize() { }

    void construct() override { initialize(); }
};

} // namespace vt
