#pragma once

#include <array>

namespace vt::bake {

/// One of the game's two faces.
struct Face {
    const char* assetName;
    const char* family;
    const char* file;
};

inline constexpr Face HEADING_FACE{"FinkHeavy", "Lilita One",
                                   "node_modules/@expo-google-fonts/lilita-one/400Regular/LilitaOne_400Regular.ttf"};
inline constexpr Face BODY_FACE{"HelveticaRoundedLTStdBd", "Nunito",
                                "node_modules/@expo-google-fonts/nunito/700Bold/Nunito_700Bold.ttf"};
inline constexpr std::array FACES{HEADING_FACE, BODY_FACE};

/// Hides the machine's fonts, so that lettering bakes alike everywhere. Call it before any thread draws.
void useOnlyTheGamesFonts();

} // namespace vt::bake
