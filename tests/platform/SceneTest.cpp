/*
 * Checks how packed pictures become frames on the stage and how a scene passes input on. The first
 * two tests build small atlases from inline XML over blank bitmaps and read the outcome from the
 * stage's flattened quads or from a DataError. The last one places a button and a scene on the
 * same stage, records what their listeners hear in one shared list, and then disposes of the scene
 * to see that it falls silent.
 */
#include "platform/scene/Scene.h"
#include "platform/data/Xml.h"
#include "platform/display/Stage.h"
#include "platform/render/DrawList.h"
#include "platform/scene/FrameSequence.h"
#include "platform/scene/TextureAtlas.h"
#include "support/RuntimeTest.h"

#include <gmock/gmock.h>

namespace vt::test {

namespace {

using testing::ElementsAre;

// Adds nothing to RuntimeTest; it only groups these tests under a name of their own.
class GpuScene : public RuntimeTest { };

Xml atlasOf(const std::string& regions)
{
    return Xml::parse("<TextureAtlas>" + regions + "</TextureAtlas>");
}

} // namespace

TEST_F(GpuScene, FramesAreFoundByPrefixAcrossPagesAndKeepTheirTrimmedMargins)
{
    // "wave" shares the letters "wa" but not the whole prefix "walk", so it must stay out of the
    // clip and the frame count must be 2.
    TextureAtlas atlas(Bitmap::filled(64, 64), atlasOf(R"(<SubTexture name="walk_B" x="0" y="0" width="2" height="9"/>
        <SubTexture name="wave" x="0" y="0" width="9" height="9"/>)"));
    // The clip starts with "walk_a" although it comes from the later page and 'B' precedes 'a' in
    // plain byte order. The negative frameX and frameY mean that 12 and 3 units of empty margin
    // were trimmed from the left and top.
    atlas.addPage(Bitmap::filled(64, 64), atlasOf(R"(<SubTexture name="walk_a" x="32" y="16" width="16" height="16"
        frameX="-12" frameY="-3" frameWidth="40" frameHeight="50"/>)"));
    // An exact lookup must not fall back on prefix matching: no region is called just "walk".
    EXPECT_FALSE(atlas.texture("walk"));

    const auto clip = Stage::instance().addChild(make<FrameSequence>(atlas.textures("walk")));
    EXPECT_EQ(clip->numFrames(), 2);
    // The bounds are those of the untrimmed 40 by 50 frame, not of the 16 by 16 region, so a clip
    // does not change place as its margins differ.
    EXPECT_EQ(clip->bounds(), (Rect{0, 0, 40, 50}));
    const Quad quad = Stage::instance().flatten().quads.at(0);
    EXPECT_EQ(quad.rect, (Rect{12, 3, 16, 16}));
    // The mapping yields fractions of the 64 by 64 page: 32/64 is 0.5, 16/64 is 0.25, and the
    // region's sides are 16/64 each.
    EXPECT_EQ(quad.mapping.map(quad.rect), (Rect{0.5, 0.25, 0.25, 0.25}));

    clip->setCurrentFrame(1);
    // Two frames are numbered 0 and 1, so 2 lies past the end. The width stays at 2, that of
    // "walk_B", and nothing is thrown.
    clip->setCurrentFrame(2);
    EXPECT_EQ(clip->width(), 2);
}

TEST_F(GpuScene, ARegionWithoutANumberOrOffItsPageIsRefused)
{
    // In turn: no height, a right edge at 1 + 8 = 9 on a page 8 wide, and a top edge above the
    // page.
    for (const char* region :
         {R"(<SubTexture x="0" y="0" width="8"/>)", R"(<SubTexture x="1" y="0" width="8" height="8"/>)",
          R"(<SubTexture x="0" y="-1" width="8" height="8"/>)"})
        EXPECT_THROW(TextureAtlas(Bitmap::filled(8, 8), atlasOf(region)), DataError) << region;
}

TEST_F(GpuScene, ItHearsKeysFramesAndTouchesBeforeTheButtonsAboveItUntilDisposedOf)
{
    // The button joins the stage before the scene exists, yet the scene's floor is the first quad
    // drawn, so the scene lies beneath it whatever the order of creation.
    const auto button = Stage::instance().addChild(make<Sprite>());
    button->graphics().drawRect({0, 0, 50, 50}, Fill::solid(0));
    const auto scene = make<Scene>();
    const auto floor = scene->addChild(make<Image>(Texture(Bitmap::filled(9, 9))));
    EXPECT_EQ(Scene::of(*floor), Scene::current());
    EXPECT_EQ(Stage::instance().flatten().quads.front().bitmap, floor->texture().bitmap());

    std::vector<std::string> heard;
    int frames = 0;
    Subscriptions subscriptions;
    subscriptions += scene->listen(Scene::FRAME, [&] { ++frames; });
    subscriptions += scene->listen(KeyEvent::DOWN, [&] { heard.emplace_back("key"); });
    subscriptions += button->listen(PointerEvent::DOWN, [&] { heard.emplace_back("button"); });
    subscriptions += scene->listen(TouchEvent::TOUCH, [&](const TouchEvent& touch) {
        heard.emplace_back(std::array{"began", "moved", "ended"}.at(static_cast<std::size_t>(touch.phase())));
    });

    // Five inputs follow, one frame each, which gives the count of 5 below. The mouse move adds
    // nothing to the list because no finger or button is down.
    press(Key::Space);
    moveMouse({5, 5});
    touchDown({5, 5});
    touchMove({90, 5});
    touchUp({90, 5});
    // The subscriptions are still held here, so the silence after this line comes from the
    // disposal and not from cancelled listeners.
    scene->dispose();
    press(Key::Left);

    EXPECT_THAT(heard, ElementsAre("key", "began", "button", "moved", "ended"));
    EXPECT_EQ(frames, 5);
    EXPECT_EQ(Scene::current(), nullptr);
    EXPECT_EQ(floor->stage(), nullptr);
}

} // namespace vt::test
