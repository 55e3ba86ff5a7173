/*
 * Checks how level XML is read into props and how a level's flat plan is projected onto the
 * screen. The tests start from gameWith(), which puts the given props into the first of two
 * levels; the second stays sound, so that a fault can be shown not to spread. The projection tests
 * use that level without props.
 */
#include "game/level/GameData.h"
#include "game/level/Projection.h"
#include "platform/data/Xml.h"

#include <gmock/gmock.h>

namespace vt {

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// A level with the given props, then a sound one.
GameData gameWith(const std::string& props)
{
    const std::string attributes = R"(w="1350" h="1050" scroll_min="-195" end_area="200,965,70,100")";
    return GameData(Xml::parse(R"(<game><levels><level logic="First" )" + attributes + "><props>" + props
                               + R"(</props></level><level logic="Second" )" + attributes + R"(/></levels>
        <props_data>
          <prop linkage="Table" display_name="table" blocking_rect="-40,-60,80,60"/>
          <prop linkage="Brother"><animation id="walk_side" offset="0,24"/></prop>
          <prop linkage="Twin"/><prop linkage="Twin"/>
        </props_data></game>)"));
}

TEST(LevelData, APropCarriesItsKindAndMissingAttributesHaveTheirDefaults)
{
    const GameData data = gameWith(R"(<prop linkage="Table" y="-7.9" flip="Y" vis="no"/>
        <prop linkage="Brother" route="100,0|0,-50.5" radius="0" group_depth="0" flip="y" vis="n"/>)");
    const PropData& table = data.level(0).props.at(0);
    // The missing x becomes 0, and -7.9 is cut towards zero to -7, not rounded down to -8.
    EXPECT_EQ(table.anchor, (Point{0, -7}));
    EXPECT_EQ(table.kind.blockingRect, (Rect{-40, -60, 80, 60}));
    // The flags want the exact letter: "Y" does not flip and "no" does not hide. Radius 70 and
    // depth -1 stand for missing attributes; an explicit 0, as in the second prop, must stay 0.
    EXPECT_EQ(std::tuple(table.radius, table.groupDepth, table.isFlipped, table.isVisible),
              std::tuple(70, -1, false, true));

    const PropData& brother = data.level(0).props.at(1);
    EXPECT_THAT(brother.route, ElementsAre(Point{100, 0}, Point{0, -50.5}));
    EXPECT_EQ(brother.kind.animations.at("walk_side"), (Point{0, 24}));
    EXPECT_EQ(std::tuple(brother.radius, brother.groupDepth, brother.isFlipped, brother.isVisible),
              std::tuple(0, 0, true, false));
}

TEST(LevelData, AFaultNamesItsLevelAndElementAndSparesTheOtherLevels)
{
    const std::vector<std::pair<std::string, std::string>> faults{
        {R"(linkage="Ghost")", "no props_data entry"},
        {R"(linkage="Twin")", "more than one"},
        {R"(linkage="Table" trigger="4")", "no trigger_area"},
        {R"(linkage="Table" trigger="5")", "unknown trigger"},
        {R"(linkage="Table" trigger_area="1,2,3")", "malformed trigger_area"},
        {R"(linkage="Brother" route="1,2|3,east")", "malformed route"},
    };
    for (const auto& [attributes, reason] : faults) {
        // Reading the game does not throw; the fault comes when level(0) is asked for. The x of 31
        // is there to be found in the message.
        const GameData data = gameWith(R"(<prop x="31" )" + attributes + "/>");
        EXPECT_THAT([&] { data.level(0); },
                    ThrowsMessage<DataError>(AllOf(HasSubstr("First"), HasSubstr(R"(x="31")"), HasSubstr(reason))));
        EXPECT_EQ(data.level(1).logic, "Second");
        EXPECT_THROW(data.level(2), DataError);
    }
}

TEST(Projection, TheFloorNarrowsAndIsSqueezedTowardsTheBack)
{
    const Projection projection(gameWith("").level(0), 960, 550, 1);
    // The near edge is centred at full scale: 480 - 675 = -195.
    EXPECT_EQ(projection.position2Dto3D({0, 1050}), (Point{-195, 496}));
    const Point farLeft = projection.position2Dto3D({0, 0});
    // At the far edge half the width shrinks from 675 to about 361.7 around the same centre, and
    // the whole depth of 1050 takes only 464.04 on the screen.
    EXPECT_NEAR(farLeft.x, 480 - 675 * 0.5358, 0.05);
    EXPECT_NEAR(farLeft.y, 496 - 464.04, 0.01);
    EXPECT_NEAR(projection.scaleAtY2D(0), 0.6557, 0.0001);
    EXPECT_EQ(projection.actorScaleAt(0), 0.71);
}

TEST(Projection, TheNearEdgeKeepsItsPlaceInTheBackgroundWhateverTheScreen)
{
    // The level is copied into the lambda, as the game it comes from is gone after this statement.
    const auto nearRightInPicture = [level = gameWith("").level(0)](double width, double height, int density) {
        const Projection projection(level, width, height, density);
        return projection.position2Dto3D({1350, 1050}) - projection.backgroundOrigin();
    };
    EXPECT_EQ(nearRightInPicture(1024, 768, 1), (Point{1545, 496}));
    EXPECT_EQ(nearRightInPicture(2048, 1536, 2), (Point{3090, 987}));
}

} // namespace

} // namespace vt
