/*
 * Turns the name tables of the asset classes into catalogues and hands them to the library. Each
 * row of CATALOGUES becomes one PackagedCatalogue, with its asset type and its override flag. On
 * the way the names are filtered and expanded for the chosen set: a web page gets each name once,
 * while a phone loses the web-only pictures and gains "@2x" variants of most others. The
 * LibraryProxy must already be registered when addCatalogues() runs.
 */
#include "core/assets/Catalogues.h"

#include "core/assets/Buttons.h"
#include "core/assets/CommonImages.h"
#include "core/assets/EndGame.h"
#include "core/assets/Fink.h"
#include "core/assets/Game.h"
#include "core/assets/GameMusic.h"
#include "core/assets/Help.h"
#include "core/assets/HelveticaRounded.h"
#include "core/assets/Leaderboard.h"
#include "core/assets/LevelComplete.h"
#include "core/assets/LevelImages.h"
#include "core/assets/Loading.h"
#include "core/assets/PackagedCatalogue.h"
#include "core/assets/Welcome.h"
#include "kelp/mvc/proxies/LibraryProxy.h"

#include <algorithm>
#include <span>

namespace vt {

namespace {

using NameTable = std::span<const std::string_view>;

// The names are a view of a static table in an asset class, so a row copies nothing.
struct CatalogueRow {
    NameTable names;
    std::string_view type;
    bool overridesDefault;
};

constexpr auto CATALOGUES = std::to_array<CatalogueRow>({
    {CommonImages::NAMES, AssetType::BITMAP_ASSET, true},
    {Buttons::NAMES, AssetType::BITMAP_ASSET, true},
    {Welcome::NAMES, AssetType::BITMAP_ASSET, true},
    {Help::NAMES, AssetType::BITMAP_ASSET, true},
    {LevelImages::NAMES, AssetType::BITMAP_ASSET, true},
    {Game::NAMES, AssetType::BITMAP_ASSET, true},
    {LevelComplete::NAMES, AssetType::BITMAP_ASSET, false},
    {EndGame::NAMES, AssetType::BITMAP_ASSET, false},
    {Leaderboard::NAMES, AssetType::BITMAP_ASSET, false},
    {Loading::NAMES, AssetType::BITMAP_ASSET, false},
    {Fink::NAMES, AssetType::FONT_ASSET, true},
    {HelveticaRounded::NAMES, AssetType::FONT_ASSET, true},
    {GameMusic::NAMES, AssetType::SOUND_ASSET, false},
});

// Names are compared by their text alone, without regard to the row they come from. A name listed
// here would be dropped from every mobile catalogue that had it.
constexpr std::array ONLY_IN_A_WEB_PAGE{Welcome::FACEBOOK_HINT,  Welcome::GUEST_HINT,          Welcome::IOS_BUTTON,
                                        Welcome::ANDROID_BUTTON, LevelComplete::FACEBOOK_HINT, Loading::LOADING_FRAME2,
                                        Loading::LOADING_BAR2};

// On a phone these get their plain entry but no "@2x" one, so a lookup of "Locked@2x" finds
// nothing in this catalogue.
constexpr std::array WITHOUT_A_LARGE_VARIANT{LevelImages::LOCKED, LevelImages::STAGE_FRAME, Game::LEVEL_1_STYLE,
                                             Game::LEVEL_2_STYLE, Game::LEVEL_3_STYLE,      Game::LEVEL_4_STYLE};

/// The three cards of a venue show one picture.
constexpr auto SHARED_FILES = std::to_array<std::pair<std::string_view, std::string_view>>({
    {LevelImages::STAGE12, LevelImages::STAGE11},
    {LevelImages::STAGE13, LevelImages::STAGE11},
    {LevelImages::STAGE22, LevelImages::STAGE21},
    {LevelImages::STAGE23, LevelImages::STAGE21},
    {LevelImages::STAGE32, LevelImages::STAGE31},
    {LevelImages::STAGE33, LevelImages::STAGE31},
    {LevelImages::STAGE42, LevelImages::STAGE41},
    {LevelImages::STAGE43, LevelImages::STAGE41},
});

bool isListed(NameTable table, std::string_view name)
{
    return std::find(table.begin(), table.end(), name) != table.end();
}

// The suffix goes on both the name and the file. "Stage1-2" with "@2x" gives the name
// "Stage1-2@2x" and the file "Stage1-1@2x". Aliases are matched against the name and not against
// the file found so far, so a chain of aliases would not be followed.
PackagedCatalogue::Entry catalogueEntry(std::string_view name, const std::string& suffix = {})
{
    std::string_view file = name;
    for (const auto& [alias, original] : SHARED_FILES) {
        if (alias == name)
            file = original;
    }
    return {std::string(name) + suffix, std::string(file) + suffix};
}

// For Loading, with six names, a web page gets six entries. A phone skips the two web-only names
// and gets four plain entries followed by four variants.
std::vector<PackagedCatalogue::Entry> catalogueEntries(const CatalogueRow& row, CatalogueSet set)
{
    const bool isMobile = set == CatalogueSet::Mobile;
    std::vector<PackagedCatalogue::Entry> entries;
    std::vector<PackagedCatalogue::Entry> variants;
    for (const std::string_view name : row.names) {
        if (isMobile && isListed(ONLY_IN_A_WEB_PAGE, name))
            continue;
        entries.push_back(catalogueEntry(name));
        // Only pictures come in two sizes; fonts and sounds keep their single entry on a phone as
        // well.
        if (isMobile && row.type == AssetType::BITMAP_ASSET && !isListed(WITHOUT_A_LARGE_VARIANT, name))
            variants.push_back(catalogueEntry(name, "@2x"));
    }
    entries.insert(entries.end(), variants.begin(), variants.end());
    return entries;
}

} // namespace

void addCatalogues(CatalogueSet set)
{
    LibraryProxy& library = *Facade::instance().retrieveProxy<LibraryProxy>();
    for (const CatalogueRow& row : CATALOGUES)
        library.addAssetGenerator(
            std::make_shared<PackagedCatalogue>(row.type, catalogueEntries(row, set), row.overridesDefault));
}

} // namespace vt
