/*
 * Launches the game in each of two editions and shows, one after another, the responses for the
 * item ids in the copy file, with the longest pickup name filled in, to check that none needs over
 * two lines.
 */
#include "platform/base/Strings.h"
#include "platform/data/Xml.h"
#include "support/GameTest.h"

#include <fstream>
#include <sstream>

namespace vt::test {

namespace {

Xml dataFile(const std::string& name)
{
    std::ostringstream text;
    // A file that cannot be opened leaves the text empty without throwing, so the parser then gets
    // an empty string.
    text << std::ifstream(VOSTRAND_CONTENT_DIR "/assets/data/" + name).rdbuf();
    return Xml::parse(text.str());
}

std::string longestPickupName()
{
    std::string longest;
    const Xml game = dataFile("game_data.xml");
    for (const Xml* pickup : game.select("pickups_data/pickup")) {
        const std::string name = pickup->attribute("article") + pickup->attribute("display_name");
        // Compares bytes, not drawn width; on a tie the earlier name stays.
        if (name.size() > longest.size())
            longest = name;
    }
    return longest;
}

using Responses = GameTest;

} // namespace

TEST_F(Responses, AllFitTwoLinesOfTheHelpTabInBothEditions)
{
    const Xml copy = dataFile("copy_en.xml");
    const std::string pickupName = longestPickupName();
    for (const Edition edition : {Edition::WebPage, Edition::Phone}) {
        play({.launch = {.edition = edition}});
        for (const Xml* item : copy.descendants("item")) {
            const std::string text = replaceFirst(response(item->attribute("id")), "{pickup}", pickupName);
            if (text.empty())
                continue;
            facade().sendNotification(GameNotifications::CLEAR_HELP);
            facade().sendNotification(GameNotifications::SHOW_SIMPLE_RESPONSE, text);
            // A hidden tab ends the test here, while an overlong response is recorded and the loop
            // goes on.
            ASSERT_TRUE(hud().helpTab().isShown());
            EXPECT_LE(hud().helpTab().label().numLines(), 2) << text;
        }
    }
}

} // namespace vt::test
