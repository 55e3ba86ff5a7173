/*
 * Checks text measuring, line breaking, drawing and font loading against real font files taken
 * from the scripted network. Measurements go straight to TextLayout, while tests of drawing put a
 * TextField on the stage and inspect the flattened quads. Faces are not loaded by the fixture
 * itself: a test calls loadFaces when it wants them, which lets one of them watch a field before
 * and after they arrive. Expected widths are mostly derived from other measured widths, so few
 * numbers depend on the fonts.
 */
#include "platform/base/DataError.h"
#include "platform/display/FontLibrary.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/render/DrawList.h"
#include "support/RuntimeTest.h"

namespace vt::test {

namespace {

const TextFormat TITLE{"FinkHeavy", 40};

std::string faceFile(const std::string& name)
{
    return ScriptedHttp::content("assets/fonts/" + name + ".ttf").body;
}

class Text : public RuntimeTest {
protected:
    static void loadFaces()
    {
        // Both faces are needed: the title face for most labels, and the fallback for letters the
        // title face lacks.
        for (const std::string& name : {TITLE.font, std::string(FontLibrary::FALLBACK)})
            FontLibrary::instance().add(name, faceFile(name));
    }

    static std::shared_ptr<TextField> label(std::string text, const TextFormat& format = TITLE)
    {
        // The field is on the stage before it has text, and it stays there after the returned
        // pointer is dropped, so labels pile up within one test.
        auto field = Stage::instance().addChild(make<TextField>(format));
        field->setText(std::move(text));
        return field;
    }

    static double widthOf(std::string_view text, const TextFormat& format = TITLE)
    {
        return TextLayout::of(text, format, {}).width;
    }
};

} // namespace

TEST_F(Text, WidthsComeFromKerningSpacingAndTheFallbackFace)
{
    loadFaces();
    const TextFormat sans{TextFormat::SANS, 40};
    // A pair that is kerned is narrower than its two letters measured apart.
    EXPECT_LT(widthOf("AV"), widthOf("A") + widthOf("V"));
    EXPECT_LT(widthOf("AV", sans), widthOf("A", sans) + widthOf("V", sans));
    // Four letters have three gaps, so a spacing of -1 takes off 3 and not 4: none is added after
    // the last letter.
    EXPECT_NEAR(widthOf("maze", {.font = TITLE.font, .size = 40, .letterSpacing = -1}), widthOf("maze") - 3, 1e-9);
    EXPECT_NE(widthOf("maze"), widthOf("maze", sans));
    // The title face has no such letter, so its width must equal that in the fallback face.
    EXPECT_EQ(widthOf("Ж"), widthOf("Ж", sans));
}

TEST_F(Text, LinesBreakBetweenWordsAtLineEndsAndInsideOverlongWords)
{
    loadFaces();
    // Trailing blanks start no new line, "\r\n" counts as one break, and the empty line between
    // "b" and "c" counts, which makes 4. A word too long for the width is cut inside, and a byte
    // that is not valid UTF-8 still yields a line.
    const std::pair<const char*, std::size_t> cases[] = {
        {"", 0},    {"tea tea", 1}, {"tea tea   ", 1}, {"tea tea tea", 2}, {"a\r\nb\n\nc", 4}, {"teateateatea", 2},
        {"\xFF", 1}};
    const double width = widthOf("tea tea");
    for (const auto& [text, lines] : cases)
        EXPECT_EQ(TextLayout::of(text, TITLE, width).lines.size(), lines) << text;

    EXPECT_EQ(TextLayout::of("tea tea tea", TITLE, width).width, width) << "the blank at a break takes no room";
    // With no room at all each letter gets its own line, so breaking must always move on by at
    // least one letter.
    EXPECT_EQ(TextLayout::of("tea", TITLE, -4).lines.size(), 3U);
}

TEST_F(Text, AFieldFitsItsTextAndIsSetAgainWhenTheFacesArrive)
{
    // The faces are not loaded yet: the field already reports a width, but it has nothing to draw.
    const auto field = label("Play");
    field->setAutoSize(TextField::AutoSize::Left);
    EXPECT_GT(field->width(), 0);
    EXPECT_TRUE(Stage::instance().flatten().quads.empty());

    loadFaces();
    // The text is not set again here; the arrival of the faces alone must bring the new size. The
    // field is 4 wider than its text.
    EXPECT_EQ(field->bounds(), (Rect{0, 0, widthOf("Play") + 4, 52}));
    EXPECT_EQ(Stage::instance().flatten().quads.size(), 1U);
}

TEST_F(Text, CapitalsOfBothFacesStandInTheMiddleOfACentredField)
{
    loadFaces();
    for (const std::string& face : {TITLE.font, std::string(TextFormat::SANS)}) {
        const auto field = label("HH", {face, 40, 0, TextAlign::Center});
        field->setCenteredVertically(true);
        // The label of the previous round is still on the stage, so the newest one is the last
        // quad.
        const Quad ink = Stage::instance().flatten().quads.back();
        const Point centre = ink.transform.map(ink.rect).centre();
        EXPECT_LT((centre - Point{50, 50}).length(), 1.2) << face;
    }
}

TEST_F(Text, ARangeKeepsItsColourUntilTheTextChanges)
{
    loadFaces();
    const auto field = label("éH");
    const auto hasRedInk = [] {
        const auto pixels = Stage::instance().flatten().quads.at(0).bitmap->pixels();
        return std::find(pixels.begin(), pixels.end(), Pixel::of(0xFF0000)) != pixels.end();
    };
    EXPECT_FALSE(hasRedInk());
    // The position is a byte offset: "é" takes two bytes in UTF-8, so 'H' is found at 2. Taken as
    // a count of letters, 2 would lie past the end and nothing would turn red.
    field->setRangeColor(0xFF0000, field->text().find('H'));
    EXPECT_TRUE(hasRedInk());
    field->setText("éHH");
    EXPECT_FALSE(hasRedInk());
}

TEST_F(Text, WhatIsNotAWholeFontIsRefused)
{
    const std::string file = faceFile(TITLE.font);
    // Nothing at all, an error page in place of a font, a file cut within its first bytes, and one
    // cut halfway, where the start still looks right.
    for (const std::string& bytes :
         {std::string(), std::string("<html>Not found</html>"), file.substr(0, 20), file.substr(0, file.size() / 2)})
        EXPECT_THROW(FontLibrary::instance().add("Damaged", bytes), DataError);
}

} // namespace vt::test
