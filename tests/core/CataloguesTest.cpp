/*
 * Checks the names in the asset catalogues against what the library can really make, in a page and
 * on a large phone screen. The name tables are joined into one list, and each offered name is
 * turned into a picture with or without the "@2x" suffix. The totals are exact, so adding or
 * removing a picture in a table means updating them here.
 */
#include "core/assets/Buttons.h"
#include "core/assets/CommonImages.h"
#include "core/assets/EndGame.h"
#include "core/assets/Fink.h"
#include "core/assets/Game.h"
#include "core/assets/GameMusic.h"
#include "core/assets/Help.h"
#include "core/assets/Leaderboard.h"
#include "core/assets/LevelComplete.h"
#include "core/assets/LevelImages.h"
#include "core/assets/Loading.h"
#include "core/assets/Welcome.h"
#include "kelp/mvc/mediators/KelpMediator.h"
#include "kelp/mvc/proxies/LibraryProxy.h"
#include "support/ApplicationTest.h"

#include <gmock/gmock.h>

namespace vt::test {

namespace {

using testing::IsEmpty;

std::vector<std::string> allPictureNames()
{
    std::vector<std::string> names;
    // The fold appends the tables one after another; a name that stood in two tables would be
    // counted twice.
    const auto add = [&](const auto&... tables) { (names.insert(names.end(), tables.begin(), tables.end()), ...); };
    add(CommonImages::NAMES, Buttons::NAMES, Welcome::NAMES, Help::NAMES, LevelImages::NAMES, Game::NAMES,
        LevelComplete::NAMES, EndGame::NAMES, Leaderboard::NAMES, Loading::NAMES);
    return names;
}

class Catalogues : public ApplicationTest {
protected:
    /// Makes every picture that the library offers under a name with that suffix, and counts them.
    static int makeAllPictures(const std::string& suffix)
    {
        int count = 0;
        for (const std::string& name : allPictureNames()) {
            // Names that the library does not offer are skipped, as editions differ in what they
            // carry. An offered picture that comes back null lowers the count and so fails the
            // test.
            if (proxy<LibraryProxy>().hasBitmapAsset(name + suffix)
                && proxy<LibraryProxy>().getBitmapAsset(name + suffix))
                ++count;
        }
        return count;
    }
};

TEST_F(Catalogues, APageHasEveryPictureTuneAndFaceAndDownloadsNoLargeVariant)
{
    start();

    EXPECT_EQ(makeAllPictures(""), 86);
    EXPECT_THAT(host.printed("Could not make the picture"), IsEmpty());
    for (const std::string_view tune : GameMusic::NAMES)
        EXPECT_NE(proxy<LibraryProxy>().getSoundAsset(tune), nullptr) << tune;
    EXPECT_EQ(KelpMediator::sharedMediator().getTextFormat(Fink::HEAVY, 20).font, "FinkHeavy");
    // The double-sized files have "2x." in their names, so a single request for one would show up
    // here.
    EXPECT_THAT(host.http().requests("2x."), IsEmpty());
}

TEST_F(Catalogues, ATabletHasMostPicturesAtBothSizesAndNoneOfThePagesOwn)
{
    start({.edition = Edition::Phone, .width = 2048, .height = 1536});
    const LibraryProxy& library = proxy<LibraryProxy>();

    EXPECT_EQ(makeAllPictures(""), 79);
    EXPECT_EQ(makeAllPictures("@2x"), 73);
    EXPECT_THAT(host.printed("Could not make the picture"), IsEmpty());
    EXPECT_FALSE(library.hasBitmapAsset(Welcome::FACEBOOK_HINT));
    EXPECT_FALSE(library.hasBitmapAsset("Locked@2x"));
    // Two names can share one picture: the venue's third stage has the same double-sized pixels as
    // its first. The next check guards against sharing across venues.
    EXPECT_TRUE(library.getBitmapAsset("Stage2-3@2x")->pixels() == library.getBitmapAsset("Stage2-1@2x")->pixels());
    EXPECT_FALSE(library.getBitmapAsset("Stage2-3")->pixels() == library.getBitmapAsset("Stage3-1")->pixels());
}

} // namespace

} // namespace vt::test
