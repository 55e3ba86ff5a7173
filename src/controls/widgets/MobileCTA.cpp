/*
 * Sets a line of text over a row of store buttons, one for each known bit in the availability.
 * With no bits set it builds nothing and stays empty.
 */
#include "controls/widgets/MobileCTA.h"

#include "controls/style/Art.h"
#include "controls/style/Labels.h"
#include "controls/style/Layout.h"
#include "core/assets/Welcome.h"
#include "platform/base/Numbers.h"

namespace vt {

namespace {

constexpr double INVITATION_SIZE = 15.8;
constexpr double STORE_BUTTON_Y = 30;
constexpr double BUTTON_SPACE = 17;

struct Store {
    unsigned bit;
    std::string_view id;
    std::string_view picture;
};

// The order here is the order of the buttons from left to right.
constexpr std::array STORES{Store{MobileCTA::IOS_BIT, MobileCTA::IOS_ID, Welcome::IOS_BUTTON},
                            Store{MobileCTA::ANDROID_BIT, MobileCTA::ANDROID_ID, Welcome::ANDROID_BUTTON}};

} // namespace

MobileCTA::MobileCTA(unsigned availability)
    : _availability(availability)
{
}

void MobileCTA::buildInterface()
{
    VTUI::buildInterface();
    if (_availability == 0)
        return;

    const auto title =
        Labels::tight(Labels::line(Labels::copy("Welcome", "GetMobile"), INVITATION_SIZE, Palette::BROWN));
    Layout::centreAcross(*addChild(title), 0);

    const auto row = addChild(make<Sprite>());
    double x = 0;
    for (const Store& store : STORES) {
        // An availability of 3 passes both stores. With 2 the first is skipped before x moves on,
        // so the second stands at 0 and leaves no gap.
        if ((_availability & store.bit) == 0)
            continue;
        const auto button = row->addChild(Art::button(store.picture));
        button->setId(std::string(store.id));
        button->setX(x);
        x += button->width() + BUTTON_SPACE;
    }
    // The row can be centred only now, because its width comes from the buttons in it: 200 pixels
    // of them put it at -100.
    row->setPosition(halve(-row->width()), STORE_BUTTON_Y);
}

} // namespace vt
