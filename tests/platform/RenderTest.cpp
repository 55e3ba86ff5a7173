#include "browser/scene/TestScene.h"
#include "platform/display/Painter.h"
#include "platform/display/Stage.h"
#include "platform/render/Batches.h"
#include "platform/render/GlState.h"
#include "platform/render/IRenderer.h"
#include "platform/scene/Image.h"
#include "support/GlCalls.h"
#include "support/Png.h"
#include "support/RuntimeTest.h"

namespace vt::test {

namespace {

constexpr Color RED = 0xFF0000;
constexpr Color GREEN = 0x00FF00;
constexpr Color BLUE = 0x0000FF;

class Rendering : public RuntimeTest {
protected:
    Rendering() { host.window().enableDrawing(); }

    IRenderer& renderer() { return *host.window().renderer(); }

    static std::shared_ptr<Image> addImage(const BitmapPtr& bitmap, Point position)
    {
        auto image = Stage::instance().addChild(make<Image>(Texture(bitmap)));
        image->setPosition(position);
        return image;
    }
};

testing::AssertionResult shows(const Bitmap& picture, int x, int y, Color color)
{
    const Pixel found = picture.pixel(x, y);
    const Pixel wanted = Pixel::of(color);
    const auto isNear = [&](std::uint8_t Pixel::*channel) { return std::abs(found.*channel - wanted.*channel) <= 2; };
    if (isNear(&Pixel::red) && isNear(&Pixel::green) && isNear(&Pixel::blue) && isNear(&Pixel::alpha))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "found " << testing::PrintToString(found);
}

} // namespace

// The browser's test runs this one for the picture that it leaves.
TEST_F(Rendering, TheTestSceneShowsEveryKindOfDrawing)
{
    Stage::instance().makeRoot<TestScene>();
    ASSERT_TRUE(advanceUntil([this] { return host.hasShownFirstScreen(); }));
    const BitmapPtr frame = drawFrame();
    writePng(*frame, testing::TempDir() + "vostrand-scene.png");

    const struct {
        const char* what;
        int x;
        int y;
        Color color;
    } probes[] = {
        {"a solid box", 40, 40, 0xF08A24},
        {"a translucent box over it", 100, 75, 0x609487},
        {"beside its rounded corner", 81, 56, 0xF08A24},
        {"a repeated fill", 260, 68, 0xFFF6E0},
        {"an edge-continued fill", 425, 35, 0x4A3830},
        {"a brightened nine-slice", 690, 75, 0xFFA62B},
        {"inside a clip", 300, 360, 0x009AC9},
        {"the sky outside it", 356, 360, 0xA5D7E7},
        {"a trimmed atlas frame", 152, 505, 0x009AC9},
    };
    for (const auto& probe : probes)
        EXPECT_TRUE(shows(*frame, probe.x, probe.y, probe.color)) << probe.what;
}

TEST_F(Rendering, AShadowIsTheOutlineInItsOwnColourAndFallsTheSameWayWhenMirrored)
{
    const auto image =
        addImage(Bitmap::generate(20, 20, [](int x, int) { return Pixel::of(RED, x < 10); }), {100, 100});
    image->setScaleX(-1);
    image->setShadow(DropShadow{5, 0, GREEN, 0.5});

    const BitmapPtr frame = drawFrame();
    EXPECT_TRUE(shows(*frame, 97, 110, RED));
    EXPECT_TRUE(shows(*frame, 102, 110, 0x008000));
    EXPECT_TRUE(shows(*frame, 87, 110, 0x000000));
}

TEST_F(Rendering, QuadsShareDrawCallsUnlessThatWouldChangeWhatIsOnTop)
{
    const std::array pages{Bitmap::filled(10, 10, Pixel::of(RED)), Bitmap::filled(10, 10, Pixel::of(GREEN))};
    for (int i = 0; i < 20; ++i)
        addImage(pages.at(i % 2), {20.0 * i, 0});
    drawFrame();
    EXPECT_EQ(renderer().statistics().drawCalls, 2);

    addImage(pages[0], {25, 0});
    EXPECT_TRUE(shows(*drawFrame(), 27, 5, RED));
}

TEST_F(Rendering, ABatchOverlappingNothingItPassesGoesLaterIntoOneOfItsKind)
{
    const std::array pages{Bitmap::filled(10, 10, Pixel::of(RED)), Bitmap::filled(10, 10, Pixel::of(GREEN))};
    // A red prop apart, then a green figure with a red prop in front of it.
    addImage(pages[0], {100, 0});
    addImage(pages[1], {0, 0});
    addImage(pages[0], {5, 0});

    const BitmapPtr frame = drawFrame();
    EXPECT_EQ(renderer().statistics().drawCalls, 2);
    EXPECT_TRUE(shows(*frame, 7, 5, RED));
    EXPECT_TRUE(shows(*frame, 2, 5, GREEN));
    EXPECT_TRUE(shows(*frame, 105, 5, RED));
}

TEST_F(Rendering, SmallBlendedQuadsOfManyPicturesShareADrawCallInTheirOrder)
{
    const std::array pages{Bitmap::filled(10, 10, Pixel::of(RED, 0.5)), Bitmap::filled(10, 10, Pixel::of(GREEN, 0.5))};
    // Red and green in turn, each over half of the one before, and as many other pictures as a batch has room for.
    for (int i = 0; i < 10; ++i)
        addImage(pages.at(i % 2), {5.0 * i, 0});
    for (int i = 2; i < Batch::MOST_PICTURES; ++i)
        addImage(Bitmap::filled(10, 10, Pixel::of(BLUE, 0.5)), {20.0 * i, 100});
    BitmapPtr frame = drawFrame();
    EXPECT_EQ(renderer().statistics().drawCalls, 1);
    EXPECT_TRUE(shows(*frame, 7, 5, 0x408000));
    EXPECT_TRUE(shows(*frame, 12, 5, 0x804000));
    EXPECT_TRUE(shows(*frame, 45, 105, 0x000080));

    // One more picture has no room left, and goes over both.
    addImage(Bitmap::filled(10, 10, Pixel::of(BLUE, 0.5)), {47, 0});
    frame = drawFrame();
    EXPECT_EQ(renderer().statistics().drawCalls, 2);
    EXPECT_TRUE(shows(*frame, 48, 5, 0x204080));

    // A texture samples one way at a time: a picture repeated in one place and continued at its edges in another.
    const BitmapPtr halves = Bitmap::generate(4, 4, [](int x, int) { return Pixel::of(x < 2 ? RED : GREEN, 0.5); });
    const auto fills = Stage::instance().addChild(make<Sprite>());
    fills->graphics().drawRect({200, 0, 8, 8}, Fill::tiled(halves));
    fills->graphics().drawRect({220, 0, 8, 8}, Fill::picture(halves, {220, 0}));
    frame = drawFrame();
    EXPECT_EQ(renderer().statistics().drawCalls, 3);
    EXPECT_TRUE(shows(*frame, 205, 5, 0x800000));
    EXPECT_TRUE(shows(*frame, 225, 5, 0x008000));
}

TEST_F(Rendering, PicturesStayBoundFromFrameToFrame)
{
    // Opaque pages and a large picture, each drawn by a program of one picture, and small figures, each over the one
    // before.
    addImage(Bitmap::filled(10, 10, Pixel::of(RED)), {0, 0});
    addImage(Bitmap::filled(10, 10, Pixel::of(GREEN)), {5, 0});
    addImage(Bitmap::filled(400, 300, Pixel::of(BLUE, 0.5)), {0, 20});
    const std::array<Color, 3> figures{GREEN, 0xFFFF00, 0xFFFFFF};
    for (std::size_t index = 0; index < figures.size(); ++index)
        addImage(Bitmap::filled(10, 10, Pixel::of(figures.at(index), 0.5)), {500 + 5.0 * index, 0});
    drawFrame();

    glCalls().clear();
    const BitmapPtr frame = drawFrame();
    EXPECT_EQ(renderer().statistics().drawCalls, 4);
    for (const char* function : {"glBindTexture", "glActiveTexture", "glTexParameteri"})
        EXPECT_EQ(glCalls()[function], 0) << function;
    // The opaque pages lie on units of their own, and their program reads from each in turn.
    EXPECT_EQ(glCalls()["glUniform1iv"], 2);
    EXPECT_TRUE(shows(*frame, 2, 5, RED));
    EXPECT_TRUE(shows(*frame, 12, 5, GREEN));
    EXPECT_TRUE(shows(*frame, 100, 100, 0x000080));
    EXPECT_TRUE(shows(*frame, 502, 5, 0x008000));
    EXPECT_TRUE(shows(*frame, 507, 5, 0x80C000));
    EXPECT_TRUE(shows(*frame, 513, 5, 0xC0C080));
}

TEST_F(Rendering, AFrameOfMorePicturesThanUnitsBindsAgainOnlyWhatTheUnitsCouldNotKeep)
{
    // Each over the one before, so that the batches keep their order.
    constexpr int IMAGES = GlState::UNITS + 4;
    const auto shade = [](int image) { return static_cast<std::uint8_t>(40 + 200 * image / (IMAGES - 1)); };
    for (int i = 0; i < IMAGES; ++i)
        addImage(Bitmap::filled(10, 10, Pixel{shade(i), 0, 0, 128}), {5.0 * i, 0});
    drawFrame();

    glCalls().clear();
    const BitmapPtr frame = drawFrame();
    EXPECT_EQ(renderer().statistics().drawCalls, IMAGES / Batch::MOST_PICTURES);
    // Four more pictures than units: four have to be bound again, and no more are.
    EXPECT_EQ(glCalls()["glBindTexture"], 4);
    // Where only the first image lies, and only the last.
    EXPECT_TRUE(shows(*frame, 2, 5, Color{shade(0)} << 16));
    EXPECT_TRUE(shows(*frame, 5 * (IMAGES - 1) + 7, 5, Color{shade(IMAGES - 1)} << 16));
}

TEST_F(Rendering, AFrameSetsOnlyTheStateThatDiffersFromTheBatchBefore)
{
    // Five batches, each over the one before: opaque pages, a rounded box that blends in the dearer program, and a
    // clipped page last.
    const std::array pages{Bitmap::filled(10, 10, Pixel::of(RED)), Bitmap::filled(10, 10, Pixel::of(GREEN))};
    addImage(pages[0], {0, 0});
    addImage(pages[1], {5, 0});
    const auto box = Stage::instance().addChild(make<Sprite>());
    box->graphics().drawRoundRect({10, 0, 10, 10}, 2, Fill::solid(RED));
    addImage(pages[0], {15, 0});
    addImage(pages[1], {20, 0})->setClipRect(Rect{0, 0, 5, 5});
    drawFrame();

    glCalls().clear();
    const BitmapPtr frame = drawFrame();
    EXPECT_EQ(renderer().statistics().drawCalls, 5);
    const std::map<std::string, int> wanted{
        {"glDrawArrays", 5},
        // Each program takes the quads that it draws once: the opaque pages' program all four of them.
        {"glUniform4fv", 2},
        {"glBufferSubData", 0},
        // The pictures stayed bound from the frame before, and the opaque pages' program reads from each in turn.
        {"glBindTexture", 0},
        {"glActiveTexture", 0},
        {"glUniform1iv", 4},
        // Into the rounded box's program and out of it.
        {"glUseProgram", 2},
        // Blending on for the box, the scissor for the clipped page; off again after the box and for the clear.
        {"glEnable", 2},
        {"glDisable", 2},
        {"glScissor", 0},
        {"glViewport", 0},
        {"glBlendFunc", 0},
        {"glClearColor", 0},
        {"glBindVertexArray", 0},
        {"glBindBuffer", 0},
        {"glTexParameteri", 0},
    };
    for (const auto& [function, count] : wanted)
        EXPECT_EQ(glCalls()[function], count) << function;
    EXPECT_TRUE(shows(*frame, 7, 5, GREEN));
    EXPECT_TRUE(shows(*frame, 17, 5, RED));
    EXPECT_TRUE(shows(*frame, 22, 2, GREEN));
    EXPECT_TRUE(shows(*frame, 22, 7, RED));
}

TEST_F(Rendering, ABatchOfMoreQuadsThanAProgramHoldsIsDrawnWhole)
{
    // One batch of dots, in more draw calls than one: a program holds a few hundred quads at most.
    constexpr int DOTS = 700;
    constexpr int ROW = 100;
    const BitmapPtr dot = Bitmap::filled(1, 1, Pixel::of(RED));
    for (int index = 0; index < DOTS; ++index)
        addImage(dot, {2.0 * (index % ROW), 2.0 * (index / ROW)});

    const BitmapPtr frame = drawFrame();
    EXPECT_GE(renderer().statistics().drawCalls, 3);
    int missing = 0;
    for (int index = 0; index < DOTS; ++index)
        missing += shows(*frame, 2 * (index % ROW), 2 * (index / ROW), RED) ? 0 : 1;
    EXPECT_EQ(missing, 0);
    EXPECT_TRUE(shows(*frame, 1, 1, 0x000000));
    EXPECT_TRUE(shows(*frame, 2 * ROW, 0, 0x000000));
}

TEST_F(Rendering, ABitmapIsUploadedOnceWhenItComesIntoViewAndFreedWhenItDies)
{
    const auto afterFrame = [this] {
        drawFrame();
        return std::pair(renderer().statistics().uploads, static_cast<int>(renderer().statistics().textureBytes));
    };
    const auto image = addImage(Bitmap::filled(10, 10), {-10, 0});
    EXPECT_EQ(afterFrame(), std::pair(0, 0));
    image->setX(-5);
    EXPECT_EQ(afterFrame(), std::pair(1, 400));
    EXPECT_EQ(afterFrame(), std::pair(0, 400));
    image->setTexture({});
    EXPECT_EQ(afterFrame(), std::pair(0, 0));
}

TEST_F(Rendering, APictureWhosePixelsWentAfterUploadStillDrawsButReadsAsTransparent)
{
    const BitmapPtr uploaded = Bitmap::filled(10, 10, Pixel::of(RED));
    renderer().upload(uploaded);
    uploaded->releasePixels();
    // One released before any renderer saw it is drawn plain white, as a quad without a picture.
    const BitmapPtr neverUploaded = Bitmap::filled(10, 10, Pixel::of(RED));
    neverUploaded->releasePixels();
    addImage(uploaded, {0, 0});
    addImage(neverUploaded, {20, 0});

    const BitmapPtr frame = drawFrame();
    EXPECT_TRUE(shows(*frame, 5, 5, RED));
    EXPECT_TRUE(shows(*frame, 25, 5, 0xFFFFFF));
    EXPECT_EQ(uploaded->width(), 10);
    EXPECT_TRUE(uploaded->isOpaque());
    EXPECT_EQ(uploaded->pixel(5, 5), Pixel{});
    EXPECT_EQ(uploaded->scaled(0.5)->pixel(2, 2), Pixel{});
    EXPECT_EQ(uploaded->cropped(0, 0, 4, 4)->pixel(2, 2), Pixel{});
}

TEST_F(Rendering, ASnapshotIsUprightFromTheNodesOwnOrigin)
{
    const auto page = make<Sprite>();
    page->graphics().drawRect({0, 0, 50, 10}, Fill::solid(RED));
    page->setPosition(300, 300);

    const BitmapPtr snapshot = Bitmap::snapshot(*page, 20, 30);
    EXPECT_TRUE(shows(*snapshot, 19, 0, RED));
    EXPECT_EQ(snapshot->pixel(0, 29), Pixel{});
}

TEST_F(Rendering, AClipHoldsInAScaledViewportBetweenBars)
{
    const auto image = make<Image>(Texture(Bitmap::filled(100, 100, Pixel::of(RED))));
    image->setClipRect(Rect{10, 5, 20, 20});
    DrawList list{200, 100};
    image->paint(Painter(list, 2));
    renderer().drawFrame(list, {380, 225, 200, 100});

    const BitmapPtr frame = renderer().readFrame();
    EXPECT_TRUE(shows(*frame, 20, 10, RED));
    EXPECT_TRUE(shows(*frame, 59, 49, RED));
    EXPECT_TRUE(shows(*frame, 19, 10, 0x000000));
    EXPECT_TRUE(shows(*frame, 59, 50, 0x000000));
}

} // namespace vt::test
