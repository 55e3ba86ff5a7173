/*
 * Names the pictures of the title screen, and lists them for a catalogue that overrides the
 * default assets.
 */
#pragma once

#include "kelp/data/AssetGenerator.h"

#include <array>

namespace vt {

/// The pictures of the title screen.
class Welcome : public BitmapAssetGenerator {
public:
    static constexpr std::string_view BUILDINGS = "WelcomeBuildings";
    static constexpr std::string_view BOTTOM_BACKGROUND = "WelcomeBottomBackground";
    static constexpr std::string_view GAME_TITLE = "WelcomeGameTitle";
    static constexpr std::string_view BROTHER_LEFT = "WelcomeBrotherLeft";
    static constexpr std::string_view BROTHER_RIGHT = "WelcomeBrotherRight";
    static constexpr std::string_view PHOTO_LEFT = "WelcomePhotoLeft";
    static constexpr std::string_view PHOTO_RIGHT = "WelcomePhotoRight";
    static constexpr std::string_view PHOTO_WHOLE = "WelcomePhotoWhole";
    static constexpr std::string_view ARROW = "WelcomeArrow";
    // This hint, the guest hint and the two store buttons are served to a web page only. A phone's
    // catalogue leaves them out, so nine of the thirteen names remain there, each with an "@2x"
    // variant.
    static constexpr std::string_view FACEBOOK_HINT = "FacebookHint";
    static constexpr std::string_view GUEST_HINT = "GuestHint";
    static constexpr std::string_view IOS_BUTTON = "IOSButton";
    static constexpr std::string_view ANDROID_BUTTON = "AndroidButton";

    // To make a new picture web-only, list it both here and in ONLY_IN_A_WEB_PAGE in
    // Catalogues.cpp.
    static constexpr std::array NAMES{BUILDINGS,  BOTTOM_BACKGROUND, GAME_TITLE,    BROTHER_LEFT, BROTHER_RIGHT,
                                      PHOTO_LEFT, PHOTO_RIGHT,       PHOTO_WHOLE,   ARROW,        FACEBOOK_HINT,
                                      GUEST_HINT, IOS_BUTTON,        ANDROID_BUTTON};
};

} // namespace vt
