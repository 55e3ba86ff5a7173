#pragma once

#include "core/ui/VTUI.h"

namespace vt {

/// Covers the friends' table for a player who is not signed in. Its button's click bubbles out of it.
class SignInPanel : public VTUI {
protected:
    void buildInterface() override;
};

} // namespace vt
