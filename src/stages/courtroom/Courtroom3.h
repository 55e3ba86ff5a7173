#pragma once

#include "stages/courtroom/CourtroomLogic.h"

namespace vt {

/// The last stage of the courthouse, whose guard steps forward out of the way.
class Courtroom3 : public CourtroomLogic {
public:
    using CourtroomLogic::CourtroomLogic;

protected:
    void moveGuards() override;
};

} // namespace vt
