/*
 * Tests the picture baker on files and the atlas packer in memory. The Baker fixture writes a tiny
 * repository into a scratch folder and makes it the working directory, because the jobs use
 * relative paths; each test then edits sources, bakes again and looks at the count of baked jobs,
 * the failures or the pixels. The packing tests need no files: they rebuild each picture from its
 * page and region and compare it byte for byte with what went in.
 */
#include "bake/common/Atlas.h"
#include "bake/common/Runner.h"
#include "bake/modules/ModuleJobs.h"
#include "bake/pictures/PictureJobs.h"

#include <cstdlib>
#include <gmock/gmock.h>

namespace vt::bake {

namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr Colour RED = Colour::rgb(0xFF0000);
constexpr Colour BLUE = Colour::rgb(0x0000FF);

std::string drawing(const std::string& body, const std::string& size = R"(width="20" height="10")")
{
    return R"(<svg xmlns="http://www.w3.org/2000/svg" )" + size + ">" + body + "</svg>";
}

Canvas patch(int width, int height, const Rect& ink, const Colour& colour)
{
    Canvas canvas(width, height);
    canvas.fill(ink, colour);
    return canvas;
}

/// Bakes the pictures of a small repository of its own.
class Baker : public testing::Test {
protected:
    Baker()
    {
        // mkdtemp overwrites the six Xs in place, so it needs a writable string and not a literal.
        std::string folder = fs::temp_directory_path() / "vostrand-bake-XXXXXX";
        _scratch = mkdtemp(folder.data());
        fs::create_directory(_scratch / "first");
        fs::current_path(_scratch / "first");
        writeFile("art/parts/dot.svg", drawing(R"(<rect width="20" height="10" fill="red"/>)"));
        writeFile("art/pictures/ui/Badge.svg", drawing(R"(<image href="art:parts/dot"/>)"));
        // The odd width matters: 20.5 doubled is 41, which is not twice any whole number, yet the
        // dense picture must measure exactly twice the plain one.
        writeFile("art/pictures/ui/GuestHint.svg", drawing("", R"(width="20.5" height="7")"));
    }

    ~Baker() override
    {
        // Steps out before deleting, so that the process is not left in a folder that is gone.
        fs::current_path(_home);
        fs::remove_all(_scratch);
    }

    // Each call builds a new plan, so whatever one bake knows of the last it has to read from
    // disk.
    static Report bake(std::string_view only = "pictures/")
    {
        Plan plan;
        addPictureJobs(plan);
        addModuleJobs(plan);
        return runPlan(plan, only);
    }

    void moveToAnotherCheckout()
    {
        // The first checkout is deleted after the copy, so a record that relied on its absolute
        // paths would cause a new bake.
        fs::copy(_scratch / "first", _scratch / "second", fs::copy_options::recursive);
        fs::current_path(_scratch / "second");
        fs::remove_all(_scratch / "first");
    }

private:
    // Initialised before the constructor's body changes the working directory, so it still holds
    // the original one.
    Path _home = fs::current_path();
    Path _scratch;
};

TEST_F(Baker, BakesOnlyWhatAChangeReaches)
{
    // Two pictures and the contact sheet make three.
    EXPECT_EQ(bake().baked, 3);
    moveToAnotherCheckout();
    EXPECT_EQ(bake().baked, 0);

    writeFile("art/parts/dot.svg", drawing(R"(<rect width="20" height="10" fill="blue"/>)"));
    EXPECT_EQ(bake().baked, 2) << "the picture that shows the part, and the contact sheet";
    EXPECT_EQ(Canvas::readPng(BAKED / "images/Badge.png").bytes(), patch(20, 10, {0, 0, 20, 10}, BLUE).bytes());

    fs::remove(CONTENT / "assets/images/Badge@2x.png");
    EXPECT_EQ(bake().baked, 1);

    // The baker's own source counts as an input to what it bakes: a change there makes all three
    // stale, though no drawing has changed.
    writeFile("tools/bake/pictures/PictureJobs.cpp", "changed");
    EXPECT_EQ(bake().baked, 3);
}

TEST_F(Baker, ListsEachPictureAtBothDensitiesUntilItsSourceIsGone)
{
    bake();
    const Canvas plain = Canvas::readPng(CONTENT / "assets/images/GuestHint.png");
    const Canvas dense = Canvas::readPng(CONTENT / "assets/images/GuestHint@2x.png");
    EXPECT_EQ(dense.width(), 2 * plain.width());
    EXPECT_EQ(dense.height(), 2 * plain.height());

    fs::remove("art/pictures/ui/Badge.svg");
    bake("Catalogue");
    const Json manifest = Json::parse(readFile(CONTENT / "assets/modules/Catalogue.json"));
    EXPECT_EQ(manifest["files"], Json::parse(R"([
        {"name": "GuestHint", "kind": "image", "url": "assets/images/GuestHint.png", "when": ["web"]},
        {"name": "GuestHint@2x", "kind": "image", "url": "assets/images/GuestHint@2x.png", "when": ["web", "enlarged"]}
    ])"));
}

TEST_F(Baker, NamesABrokenSourceAndItsFaultEveryTime)
{
    // The fourth drawing embeds the very file it is written to, which is the shortest possible
    // circle.
    const std::vector<std::pair<std::string, std::string>> faults{
        {drawing("<g>"), "XML"},
        {drawing("", ""), "has no width and height"},
        {drawing(R"(<image href="art:parts/lost"/>)"), "art/parts/lost.svg"},
        {drawing(R"(<image href="art:pictures/ui/Broken"/>)"), "in a circle"},
        {drawing(R"(<image href="photo.png"/>)"), "nothing resolves"},
    };
    for (const auto& [source, reason] : faults) {
        writeFile("art/pictures/ui/Broken.svg", source);
        // This result is dropped on purpose: the bake after it, with nothing changed, must report
        // the fault again and not take the failed picture as done.
        bake();
        EXPECT_THAT(bake().failures, ElementsAre(AllOf(HasSubstr("art/pictures/ui/Broken.svg"), HasSubstr(reason))));
    }
    EXPECT_TRUE(fs::exists(BAKED / "images/Badge.png"));
}

TEST_F(Baker, ANestedDrawingKeepsItsOwnIdsAndClasses)
{
    // Both drawings use the id "a" and the class "ink" and differ only in colour, so if either
    // name leaked from one into the other, the two squares would come out alike.
    const auto square = [](const std::string& colour) {
        return "<style>.ink{fill:" + colour
               + R"(}</style><defs><rect id="a" class="ink" width="10" height="10"/></defs>)" + R"(<use href="#a"/>)";
    };
    writeFile("art/parts/square.svg", drawing(square("#0000FF"), R"(width="10" height="10")"));
    writeFile("art/pictures/ui/Badge.svg", drawing(square("#FF0000") + R"(<image href="art:parts/square" x="10"/>)"));
    bake();

    // At double density the 20 by 10 drawing is 40 by 20 pixels, and the nested square at x = 10
    // starts at pixel 20.
    Canvas expected = patch(40, 20, {0, 0, 20, 20}, RED);
    expected.fill({20, 0, 20, 20}, BLUE);
    EXPECT_EQ(Canvas::readPng(BAKED / "images/Badge@2x.png").bytes(), expected.bytes());
}

/// The untrimmed picture, as the game puts it together from a page and its description.
Canvas restored(const AtlasPage& page, const Xml& region)
{
    const auto number = [&](const char* name) { return std::stoi(region.attribute(name)); };
    Canvas picture(number("frameWidth"), number("frameHeight"));
    // The frame offsets are stored negated: a frameX of -2 puts the cropped ink 2 pixels in from
    // the left.
    picture.draw(page.picture.cropped({number("x"), number("y"), number("width"), number("height")}),
                 Point{-1.0 * number("frameX"), -1.0 * number("frameY")});
    return picture;
}

TEST(AtlasPacking, EveryPictureComesBackWholeFromItsPage)
{
    std::map<std::string, Canvas> pictures;
    Atlas atlas(Atlas::Margins::Trim);
    for (int index = 0; index < 30; ++index) {
        // Sizes run from 10 by 40 to 39 by 11 and no two colours are equal, so no picture can
        // stand in for another. The ink adds up to 16495 pixels, more than the 16384 of one 128 by
        // 128 page, which is why packing into a single page must throw below.
        const Rect ink{1.0 + index % 7, 2.0 + index % 5, 10.0 + index, 40.0 - index};
        const std::string name = "frame" + std::to_string(index);
        atlas.add(name, pictures.emplace(name, patch(50, 60, ink, Colour::rgb(0x050301 * index))).first->second);
    }
    // A picture without ink has nothing to trim to, but it must still get a region and come back
    // as 4 by 4.
    atlas.add("empty", pictures.emplace("empty", Canvas(4, 4)).first->second);

    std::size_t described = 0;
    for (const AtlasPage& page : atlas.pack(3, 128)) {
        EXPECT_LE(std::max(page.picture.width(), page.picture.height()), 128);
        for (const Xml& region : page.regions)
            EXPECT_EQ(restored(page, region).bytes(), pictures.at(region.attribute("name")).bytes());
        described += page.regions.size();
    }
    EXPECT_EQ(described, pictures.size());
    EXPECT_THROW(atlas.pack(1, 128), std::runtime_error);
}

TEST(AtlasPacking, EqualPicturesShareARegionWhereverTheyLieInTheirFrames)
{
    const Canvas moved = patch(30, 30, {15, 9, 10, 10}, RED);
    Atlas atlas(Atlas::Margins::Trim);
    atlas.add("first", patch(30, 30, {2, 2, 10, 10}, RED));
    atlas.add("moved", moved);
    atlas.repeatLast("held");

    // Two 10 by 10 squares cannot both fit on a page of 16 by 16, so this packs only if the equal
    // pictures share one region.
    const std::vector<AtlasPage> pages = atlas.pack(1, 16);
    EXPECT_EQ(restored(pages.front(), pages.front().regions.at(2)).bytes(), moved.bytes());
    EXPECT_THROW(atlas.add("held", moved), BakeError);
}

} // namespace

} // namespace vt::bake

// Fontconfig, which letters the contact sheets, never frees all of its configuration.
extern "C" const char* __lsan_default_suppressions() // NOLINT(bugprone-reserved-identifier)
{
    // LeakSanitizer looks this function up by its unmangled name. A leak is left out of its report
    // when a frame of the allocation's stack matches the pattern.
    return "leak:libfontconfig";
}
