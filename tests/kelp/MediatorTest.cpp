/*
 * Checks the mediator's shortcuts to bitmaps, text formats, copy and sound. Requests pass through
 * proxies registered with the facade; the library proxy asks the generators added to it, and the
 * fixture's generators give answers that are easy to tell apart. Sound results are read from the
 * host's list of playing channels, which shows volume, loops and overlap.
 */
#include "kelp/data/AssetGenerator.h"
#include "kelp/mvc/mediators/KelpMediator.h"
#include "kelp/mvc/proxies/CopyProxy.h"
#include "kelp/mvc/proxies/LibraryProxy.h"
#include "support/RuntimeTest.h"

#include <cmath>

namespace vt::test {

namespace {

/// Serves one name as a square whose side tells which provider answered.
class Square : public BitmapAssetGenerator {
public:
    Square(std::string name, int side, bool overrides)
        : _name(std::move(name))
        , _side(side)
        , _overrides(overrides)
    {
    }

    bool overridesDefault() const override { return _overrides; }
    std::vector<std::string> getAssetNames() const override { return {_name}; }
    BitmapPtr getBitmap(std::string_view) const override { return Bitmap::filled(_side, _side); }

private:
    std::string _name;
    int _side;
    bool _overrides;
};

class Sounds : public SoundAssetGenerator {
public:
    std::vector<std::string> getAssetNames() const override { return {"waltz", "march", "ping"}; }
    std::shared_ptr<Sound> getSound(std::string_view name) const override
    {
        return std::make_shared<Sound>(Sound{std::string(name)});
    }
};

class Shortcuts : public RuntimeTest {
protected:
    Shortcuts()
    {
        // The mediator is shared, so it finds what it serves through the facade; both proxies are
        // registered before a test uses it.
        Facade::instance().registerProxy(library);
        Facade::instance().registerProxy(make<SoundProxy>());
        library->addAssetGenerator(std::make_shared<Sounds>());
    }

    void addSquare(std::string name, int side, bool overrides = false)
    {
        library->addAssetGenerator(std::make_shared<Square>(std::move(name), side, overrides));
    }

    // Reads the first channel of that name, and `at` throws if none is playing.
    double volumeOf(const std::string& name) { return host.sound().playing(name).at(0)->volume; }

    std::shared_ptr<LibraryProxy> library = make<LibraryProxy>();
    KelpMediator& mediator = KelpMediator::sharedMediator();
};

} // namespace

TEST_F(Shortcuts, TheLastProviderAnswersUnlessAnEarlierOneOverrides)
{
    addSquare("A", 1);
    addSquare("A", 2);
    EXPECT_EQ(mediator.getBitmapData("A")->width(), 2);
    addSquare("A", 3, true);
    addSquare("A", 4, true);
    addSquare("A", 5);
    // Among providers that override, the earliest wins: 3 beats 4, and the plain 5 added last
    // cannot displace it.
    EXPECT_EQ(mediator.getBitmapData("A")->width(), 3);
}

TEST_F(Shortcuts, OnlyAScaleAboveOnePrefersTheVariant)
{
    addSquare("A", 101);
    addSquare("A@2x", 400);
    addSquare("A@2x@2x", 1000);
    addSquare("B", 101);

    EXPECT_EQ(mediator.getBitmapData("A", 0.5)->width(), 50);
    // The variant counts as twice the size, so it is scaled by 0.625: 400 becomes 250. The plain
    // bitmap would give 126.
    EXPECT_EQ(mediator.getBitmapData("A", 1.25)->width(), 250);
    // 400 times 2. The doubled suffix is not tried, or the 1000 pixel square would show up here.
    EXPECT_EQ(mediator.getBitmapData("A", 4)->width(), 800);
    // Without a variant the plain bitmap is enlarged: 151.5 is cut to 151.
    EXPECT_EQ(mediator.getBitmapData("B", 1.5)->width(), 151);
}

TEST_F(Shortcuts, WhatNobodyServesFallsBack)
{
    EXPECT_EQ(mediator.getBitmapData("Nothing")->pixel(99, 99), Pixel::of(0x0000FF));
    EXPECT_EQ(mediator.getTextFormat("Nothing", 20, 0x123456), (TextFormat{"_sans", 20, 0x123456}));
    EXPECT_EQ(mediator.playSound("Nothing"), nullptr);
}

TEST_F(Shortcuts, CopyIsFoundByGroupAndIdAndTheFirstWins)
{
    Facade::instance().registerProxy(make<CopyProxy>(Xml::parse(R"(<groups><group id="A">
        <item id="x"><![CDATA[In {TIME}]]></item><item id="x">again</item></group></groups>)")));

    EXPECT_EQ(mediator.getCopy("A", "x"), "In {TIME}");
    // Group names are case-sensitive, and a miss gives an empty string, not an error.
    EXPECT_EQ(mediator.getCopy("a", "x"), "");
    EXPECT_EQ(mediator.getCopy("A", "y"), "");
}

TEST_F(Shortcuts, MutingSilencesEveryChannelAndKeepsTheVolumes)
{
    mediator.playMusic("waltz");
    mediator.muteSound(true);
    mediator.playSound("ping");
    mediator.setMusicVolume(0.3);
    mediator.setMusicVolume(std::nan(""));
    mediator.setSoundVolume(1.5);
    // Covers a channel that was playing before the mute and one started during it.
    EXPECT_EQ(volumeOf("waltz") + volumeOf("ping"), 0);

    mediator.muteSound(false);
    // The volume set while muted was remembered, and the NaN after it was ignored.
    EXPECT_EQ(volumeOf("waltz"), 0.3);
    // 1.5 is limited to 1.
    EXPECT_EQ(volumeOf("ping"), 1);
}

TEST_F(Shortcuts, MusicReplacesMusicWhileEffectsOverlap)
{
    for (const char* name : {"waltz", "march", "unknown"})
        mediator.playMusic(name);
    mediator.playSound("ping");
    const auto second = mediator.playSound("ping");
    // "march" replaced "waltz", but the unknown name stopped nothing, as the end of the test
    // shows.
    EXPECT_TRUE(host.sound().playing("waltz").empty());
    EXPECT_EQ(host.sound().playing("ping").size(), 2U);

    mediator.stopSound(second);
    EXPECT_EQ(host.sound().playing("ping").size(), 1U);
    // Long enough for the remaining "ping" to finish, while the looping music plays on.
    advance(2);
    EXPECT_EQ(host.sound().playing().size(), 1U);
    EXPECT_EQ(host.sound().playing("march").at(0)->loops, 9999U);
}

} // namespace vt::test
