/*
 * Draws one fixed picture from literal coordinates, colours and texts as soon as two font files
 * have arrived. construct() sends both requests, the answer that comes last calls build(), and
 * build() runs the drawing steps in turn before it reports the first screen. The bitmaps are
 * generated in code, so the fonts are all that it fetches.
 */
#include "browser/scene/TestScene.h"

#include "platform/Runtime.h"
#include "platform/data/Xml.h"
#include "platform/display/BitmapEffects.h"
#include "platform/display/FontLibrary.h"
#include "platform/display/NineSlice.h"
#include "platform/scene/FrameSequence.h"
#include "platform/scene/SceneText.h"
#include "platform/scene/TextureAtlas.h"

#include <cmath>

namespace vt::test {

namespace {

constexpr const char* TITLE_FACE = "FinkHeavy";
constexpr const char* BODY_FACE = "HelveticaRoundedLTStdBd";

constexpr Color ORANGE = 0xF08A24;
constexpr Color TEAL = 0x009AC9;
constexpr Color CREAM = 0xFFF6E0;
constexpr Color BROWN = 0x4A3830;

// disc_1 is stored trimmed. Its 40-pixel region lies 12 right and 24 down inside a 64-pixel frame,
// so both frames have the same size. The small disc's centre, 19.5 within the region, lands at
// 31.5 across and 43.5 down, 12 pixels lower than the large one's.
constexpr const char* DISC_ATLAS = R"(<TextureAtlas>
    <SubTexture name="disc_0" x="0" y="0" width="64" height="64"/>
    <SubTexture name="disc_1" x="76" y="12" width="40" height="40" frameX="-12" frameY="-24" frameWidth="64" frameHeight="64"/>
</TextureAtlas>)";

// Integer division numbers the cells, and the parity of column plus row picks the colour. With
// cell 8, pixel (7, 0) is light, (8, 0) dark and (8, 8) light again.
BitmapPtr chequers(int side, int cell, Color light, Color dark)
{
    return Bitmap::generate(side, side,
                            [=](int x, int y) { return Pixel::of((x / cell + y / cell) % 2 == 0 ? light : dark); });
}

/// A large disc, and a small one beside it.
BitmapPtr discPage()
{
    return Bitmap::generate(128, 64, [](int x, int y) {
        const bool isLarge = x < 64;
        // The remainder gives both 64-pixel halves the same local centre, 31.5, midway between
        // pixels 0 and 63.
        const double distance = Point{x % 64 - 31.5, y - 31.5}.length();
        // Radius minus distance falls from 1 to 0 across one pixel at the rim, which softens the
        // edge: 29.5 from the large disc's centre gives 0.5. Further in it exceeds 1, and outside
        // it is negative.
        return Pixel::of(isLarge ? ORANGE : TEAL, (isLarge ? 30 : 19) - distance);
    });
}

std::shared_ptr<Sprite> addSprite(Sprite& parent, Point position)
{
    auto sprite = parent.addChild(make<Sprite>());
    sprite->setPosition(position);
    return sprite;
}

/// On a pale copy of its box, to show how the text lies in it.
std::shared_ptr<TextField> addLabel(Sprite& parent, const Rect& box, const TextFormat& format, std::string text)
{
    parent.graphics().drawRect(box, Fill::solid(0xFFFFFF, 0.45));
    auto label = parent.addChild(make<TextField>(format));
    label->setPosition(box.topLeft());
    label->setWidth(box.width);
    label->setHeight(box.height);
    label->setText(std::move(text));
    return label;
}

} // namespace

void TestScene::construct()
{
    for (const std::string face : {TITLE_FACE, BODY_FACE}) {
        // Counts one request at a time, so it relies on answers arriving after send() has
        // returned. An answer inside the first call would bring the count to 0 and build with one
        // face.
        ++_missingFaces;
        Runtime::current().host().http().send({"assets/fonts/" + face + ".ttf"},
                                              guarded([this, face](const HttpResponse& response) {
                                                  FontLibrary::instance().add(face, response.body);
                                                  // The faces may arrive in either order; whichever
                                                  // answer brings the count to 0 starts the build.
                                                  if (--_missingFaces == 0)
                                                      build();
                                              }));
    }
}

void TestScene::build()
{
    buildScene();
    addShapes();
    addTexts();
    addShadowsAndClips();
    // Comes last, so that a picture taken on this signal has everything in it.
    Runtime::current().host().firstScreenShown();
}

void TestScene::buildScene()
{
    _scene = make<Scene>();
    const BitmapPtr sky = Bitmap::filled(960, 550, Pixel::of(0xA8D8E8));
    _scene->addChild(make<Image>(Texture(blendOverlay(*sky, *innerShadow(960, 550, 204, 3), 0, 0))));

    const TextureAtlas atlas(discPage(), Xml::parse(DISC_ATLAS));
    // Frames go 0, 1, 0, 1 and scales 1, 1, 0.75, 0.75, so each frame appears at both sizes, at x
    // 40, 120, 200 and 280.
    for (int i = 0; i < 4; ++i) {
        const auto discs = _scene->addChild(make<FrameSequence>(atlas.textures("disc")));
        discs->setCurrentFrame(i % 2);
        discs->setPosition(40 + 80 * i, 450);
        discs->setScale(i < 2 ? 1 : 0.75);
    }
    _scene->addChild(make<SceneText>(200, 64, "Scene 12:05", TextFormat{TITLE_FACE, 30, BROWN, TextAlign::Center}))
        ->setPosition(340, 450);
}

void TestScene::addShapes()
{
    const BitmapPtr board = chequers(32, 8, CREAM, BROWN);
    graphics().drawRect({30, 30, 90, 90}, Fill::solid(ORANGE));
    // Overlaps the square before it from x 80 to 120, where the orange shows through the 0.6 fill.
    graphics().drawRoundRect({80, 55, 130, 44}, 12, Fill::solid(TEAL, 0.6));
    graphics().drawCircle({275, 75}, 45, Fill::tiled(board));
    // Placing the 32-pixel board at (369, 59) leaves 29 pixels on each side of it in the 90-pixel
    // square.
    graphics().drawRect({340, 30, 90, 90}, Fill::picture(board, {369, 59}));

    const auto button = make<Shape>();
    button->graphics().drawRoundRect({0, 0, 48, 48}, 16, Fill::solid(BROWN));
    // Inset by 4 at the left, right and top but by 6 at the bottom, which gives the button a
    // thicker lower edge.
    button->graphics().drawRoundRect({4, 4, 40, 38}, 12, Fill::solid(ORANGE));
    const BitmapPtr skin = Bitmap::snapshot(*button, 48, 48);

    // The panels start at 450, 615 and 780. Each is 150 wide, which leaves gaps of 15 and ends the
    // last one at 930.
    double left = 450;
    for (const ColorTransform& look :
         {ColorTransform{}, ColorTransform::brightness(1.2), ColorTransform{0.6, 0.6, 0.6, 0.5}}) {
        const auto panel = addSprite(*this, {left, 40});
        drawNineSlice(panel->graphics(), skin, 150, 70, {18, 18, 12, 12}, true);
        panel->setColorTransform(look);
        left += 165;
    }
}

void TestScene::addTexts()
{
    addLabel(*this, {30, 140, 440, 63}, {TITLE_FACE, 47, ORANGE, TextAlign::Center, -1}, "AWAY, Play Again!")
        ->setShadow(DropShadow{2, 90, 0xFFFFFF});
    // Counted in UTF-8 bytes, 17 to 20 is "#12": ë takes two bytes and ’ three, so # stands at 17
    // and not at 14.
    addLabel(*this, {30, 212, 440, 35}, {TITLE_FACE, 26, 0x8E7E77}, "Zoë’s rank is #12 · Привет")
        ->setRangeColor(0x000000, 17, 20);
    addLabel(*this, {30, 256, 440, 21}, {TextFormat::SANS, 15, BROWN, TextAlign::Right}, "Small print, to the right");
    addLabel(*this, {490, 140, 440, 137}, {BODY_FACE, 22, BROWN, TextAlign::Center},
             "A body text that is too long for one line wraps between its words, and each of its lines is centred.\nSo "
             "is this.")
        ->setWordWrap(true);
}

void TestScene::addShadowsAndClips()
{
    const auto photo = addSprite(*this, {60, 300});
    photo->graphics().drawRect({0, 0, 140, 100}, Fill::solid(CREAM));
    photo->graphics().drawBitmap(discPage(), {6, 6});
    addLabel(*photo, {6, 72, 128, 24}, {TITLE_FACE, 18, BROWN, TextAlign::Center}, "Turned");
    // Rotation and shadow are set on the sprite that holds the card, the discs and the label, so
    // they apply to the group as a whole.
    photo->setRotation(8);
    photo->setShadow(DropShadow{8, 39, 0x000000, 0.3});

    const auto clipped = addSprite(*this, {250, 310});
    // A radius of 62 reaches 12 past each side of the 100-pixel box but not into its corners,
    // about 71 away. Clipping therefore gives four flat sides with round corners.
    clipped->graphics().drawCircle({50, 50}, 62, Fill::solid(TEAL));
    clipped->setClipRect(Rect{0, 0, 100, 100});

    const auto table = addSprite(*this, {400, 310});
    for (int row = 0; row < 6; ++row)
        addLabel(*table, {0, 34.0 * row, 200, 30}, {TITLE_FACE, 22, BROWN}, std::to_string(row + 1) + ". Scrolled row");
    // Shows 48 to 148 of rows that are 34 apart and 30 high, so row 2 (34 to 64) is cut at the
    // top, row 5 (136 to 166) at the bottom, and rows 3 and 4 are whole.
    table->setScrollRect(Rect{0, 48, 200, 100});

    // Taken after the rows and the scroll rectangle are set. The copy is 32 taller than the
    // window, which leaves room to see where its contents end.
    graphics().drawBitmap(Bitmap::snapshot(*table, 200, 132), {650, 310});
}

} // namespace vt::test
