#pragma once

#include "core/ui/VTUI.h"

namespace vt {

/// The web page's invitation to get the game for a phone: a line of text over a button for each store that has it,
/// centred on x 0. The buttons' clicks bubble out of it, and their ids tell them apart.
class MobileCTA : public VTUI {
public:
    static constexpr unsigned IOS_BIT = 1;
    static constexpr unsigned ANDROID_BIT = 2;
    static constexpr std::string_view IOS_ID = "iOS";
    static constexpr std::string_view ANDROID_ID = "Android";

    explicit MobileCTA(unsigned availability);

    void release() override { removeAllChildren(); }

protected:
    void buildInterface() override;

private:
    unsigned _availability;
};

} // namespace vt
