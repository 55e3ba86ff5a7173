/*
 * Checks which thing she is offered, what the help tab says about it, and where pickups go when
 * she takes, swaps or drops them. The tests build small stages from XML snippets, then walk, act
 * or call the script's mediator, and compare the candidate, the tab, the held item, the sounds and
 * the hooks that reached the script. A new tab has to wait for the showing one to leave, so its
 * text is read after letTheTabChange().
 */
#include "game/SmallStageTest.h"

#include <gmock/gmock.h>

namespace vt::test {

namespace {

using testing::ElementsAre;

constexpr const char* MOP_AT_HAND = R"(<pickup linkage="PickupMop" x="600" y="620"/>)";

class Interaction : public SmallStageTest {
protected:
    /// Long enough for a showing tab to make way for the next.
    void letTheTabChange() { advance(0.4); }
};

TEST_F(Interaction, SheActsOnTheNearestThingInReachAndInSight)
{
    const auto mopAt = [](const std::string& place) { return R"(<pickup linkage="PickupMop" )" + place + "/>"; };
    const std::string area =
        R"(<prop linkage="PropEmpty" x="600" y="600" trigger="4" trigger_area="550,550,100,100"/>)";
    // Covers x 620 to 640, between her and both the mop at 655 and the table at 700, so it blocks
    // her sight; assume_direct lets the table be offered all the same.
    const std::string wall = R"(<wall x="620" y="500" w="20" h="200"/>)";
    const std::string table = R"(<prop linkage="PropTable" x="700" y="630" )";
    // Each stage goes with the linkage she should be offered, empty for none. Single units decide:
    // the mop is in reach at x 661 but not at 662, and it beats the prop with an area at 636 but
    // loses to it at 637.
    const std::vector<std::pair<SmallStage, std::string>> cases = {
        {{.pickups = mopAt(R"(x="661" y="605")")}, "PickupMop"},
        {{.pickups = mopAt(R"(x="662" y="605")")}, ""},
        {{.walls = wall, .pickups = mopAt(R"(x="655" y="605")")}, ""},
        {{.pickups = mopAt(R"(x="636" y="637")"), .props = area}, "PickupMop"},
        {{.pickups = mopAt(R"(x="637" y="637")"), .props = area}, "PropEmpty"},
        {{.props = R"(<prop linkage="PropEmpty" x="600" y="600" trigger="2"/>)"}, ""},
        {{.props = table + R"(trigger="2"/>)"}, "PropTable"},
        {{.props = table + R"(trigger="1"/>)"}, ""},
        {{.walls = wall, .props = table + R"(trigger="2"/>)"}, ""},
        {{.walls = wall, .props = table + R"(trigger="2" assume_direct="y"/>)"}, "PropTable"},
    };
    std::vector<SmallStage> stages;
    stages.reserve(cases.size());
    for (const auto& each : cases)
        stages.push_back(each.first);
    // The stages are loaded together and then entered by index, so they must stay in the order of
    // the cases.
    playStages(stages);

    int index = 0;
    for (const auto& each : cases) {
        reload(index);
        EXPECT_EQ(candidate(), each.second) << "case " << index;
        ++index;
    }
}

TEST_F(Interaction, ASecondPickupTakesThePlaceOfTheFirst)
{
    playStage({.pickups = MOP_AT_HAND + std::string(R"(<pickup linkage="PickupReceipt" x="800" y="600"/>)")});
    EXPECT_EQ(helpText(), "Pick up Mop");
    act();
    EXPECT_EQ(helpText(), "");

    walkUntil(Key::Right, [&] { return candidate() == "PickupReceipt"; });
    EXPECT_EQ(helpText(), "Drop Mop and pick up Receipt");
    EXPECT_EQ(hud().heldItem().swapLinkage(), "PickupReceipt");
    act();
    letTheTabChange();

    EXPECT_EQ(heldItem(), "PickupReceipt");
    EXPECT_EQ(pickup("PickupMop").anchor(), (Point{800, 600}));
    EXPECT_EQ(pickup("PickupMop").position(), pickup("PickupReceipt").position());
    EXPECT_EQ(helpText(), "Drop Receipt and pick up Mop");
    EXPECT_EQ(hud().heldItem().mainLinkage(), "PickupReceipt");
    EXPECT_EQ(hud().heldItem().swapLinkage(), "PickupMop");
    EXPECT_THAT(script().hooks, ElementsAre("took PickupMop", "took PickupReceipt"));
    // The swap has a sound of its own, so this one is still heard only for the first pickup.
    EXPECT_EQ(timesPlayed("PickUpSound"), 1);
    EXPECT_EQ(timesPlayed("SwapSound"), 1);
}

TEST_F(Interaction, APropIsOfferedByTheHudUnlessItSpeaksThroughTheScript)
{
    playStage({.pickups = MOP_AT_HAND, .props = R"(
        <prop linkage="PropTable" x="750" y="560" trigger="2"/>
        <prop linkage="Customer1Spritesheet" x="900" y="560" trigger="2" action="idle_side"/>
        <prop linkage="PropTable" x="1050" y="560" trigger="2" interaction_id="sink" general_uses="Bucket,Mop"/>
        <prop linkage="PropTable" x="1250" y="560" trigger="2" interaction_id="sign" single_purpose="y"/>)"});
    act();
    const auto walkTo = [&](double x) {
        walkUntil(Key::Right, [&] { return position().x >= x; });
        letTheTabChange();
    };

    walkTo(750);
    EXPECT_EQ(helpText(), "Use Mop on Table");
    walkTo(900);
    EXPECT_EQ(helpText(), "Offer Mop to Customer");
    act();
    walkTo(1250);
    // Nobody acted on the table, so it left no hook, while the sink, passed on the way to the
    // sign, reports that she came near. The sink lists Mop in its general_uses, and its hook ends
    // in "here"; the sign's does not.
    EXPECT_THAT(script().hooks, ElementsAre("took PickupMop", "use PickupMop on Customer1Spritesheet",
                                            "near sink with PickupMop here", "near sign with PickupMop"));
}

TEST_F(Interaction, AResponseNamesThePickupAndWaitsForTheTabToMakeWay)
{
    host.http().serve("copy_en.xml", R"(<groups><group id="responses">
        <item id="offer">SPACE: Wave {pickup}, any {pickup}</item></group></groups>)");
    playStage({.pickups = MOP_AT_HAND});

    script().mediator().showResponse("offer", &pickup("PickupMop"));
    EXPECT_EQ(helpText(), "");
    letTheTabChange();

    // The SPACE: prefix turns into the action icon, and only the first {pickup} is replaced, with
    // an article added.
    EXPECT_EQ(helpText(), "Wave a Mop, any {pickup}");
    EXPECT_TRUE(hud().helpTab().showsActionIcon());
    EXPECT_EQ(timesPlayed("InteractSound"), 2);
}

TEST_F(Interaction, AScriptHandsOverTheFirstOfALinkageAndABrotherDropsTheLast)
{
    playStage(
        {.pickups = R"(<pickup linkage="PickupMop" x="-500" y="10"/><pickup linkage="PickupMop" x="-500" y="20"/>)",
         .props = IDLE_BROTHER});
    StageLogicMediator& channel = script().mediator();
    // Both mops share a linkage, so this reference is what tells the first from the second.
    const Pickup& first = *world().actors().pickups().front();

    channel.dropPickupFromPatrol(prop("brother"), "PickupMop");
    EXPECT_EQ(pickup("PickupMop").anchor(), prop("brother").anchor());

    channel.receiveItem("PickupMop");
    EXPECT_FALSE(first.visible());
    EXPECT_EQ(hud().heldItem().mainLinkage(), "PickupMop");

    channel.setAsideHeldPickup("DropSound");
    // Her hands are already empty this time, so nothing moves and no second sound is played.
    channel.setAsideHeldPickup("DropSound");
    // Setting aside puts the pickup at x -1000 and keeps its own y of 10.
    EXPECT_EQ(first.anchor(), (Point{-1000, 10}));
    EXPECT_FALSE(hud().heldItem().holdingItem());
    EXPECT_EQ(timesPlayed("DropSound"), 1);

    channel.receiveItem("PickupMop");
    channel.dropCurrentPickup();
    tick();
    EXPECT_EQ(first.anchor(), START);
    EXPECT_EQ(candidate(), "PickupMop");
}

} // namespace

} // namespace vt::test
