#pragma once

#include "stages/courtroom/CourtroomLogic.h"

namespace vt {

/// The courthouse's first stage: the bystanders, the judge and the stenographer, and nothing more.
class Courtroom1 : public CourtroomLogic {
public:
    using CourtroomLogic::CourtroomLogic;
};

} // namespace vt
