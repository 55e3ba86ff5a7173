/*
 * Checks the log's line format, its store of recent lines and its link to a debug console. The
 * host's clock, printed lines and local link are scripted, so a test sets the time or plays the
 * console and then reads what came out. Printing and keeping are separate: the level limits what
 * is printed, while the getters return what was kept.
 */
#include "kelp/Log.h"

#include "kelp/core/KelpUI.h"
#include "platform/base/Strings.h"
#include "support/RuntimeTest.h"

#include <gmock/gmock.h>

namespace vt::test {

using Logging = RuntimeTest;

TEST_F(Logging, ALineHasItsLabelItsAuthorAndTheTime)
{
    host.clock().setLocalTime({2026, 1, 1, 14, 3, 9, 5});
    Log::init("Root", "first");
    Log::init("Other", "second");
    // Drops whatever the two `init` calls printed, so the exact list below holds just the three
    // lines under test.
    host.forgetPrinted();

    Log::warning("careful", make<KelpUI>().get());
    Log::debug("anonymous", {}, 99);
    Log::infoObject(Json::object({{"a", 1}, {"b", Json::array({"x", {}})}}));

    EXPECT_EQ(Log::connectionName(), "first");
    // Time parts are not padded. A line without an author object carries the name from the first
    // `init`; the second call changed nothing.
    EXPECT_THAT(host.printed(),
                testing::ElementsAre(
                    "[WARNING] [KelpUI] (14:3:9.5) careful", "[DEBUG] [Root] (14:3:9.5) anonymous",
                    "[INFO] [Root] (14:3:9.5) [Object] {\n\ta:1,\n\tb:[Array] [\n\t\t0:\"x\",\n\t\t1:NULL\n\t]\n}"));
}

TEST_F(Logging, EachLevelKeepsItsNewestLinesShownOrNot)
{
    Log::setLevel(Log::LEVEL_WARNING);
    for (int line = 0; line <= 50; ++line)
        Log::info("line " + std::to_string(line));

    const std::vector<std::string> kept = split(Log::getInfo(), '\n');
    EXPECT_EQ(kept.size(), 50U);
    EXPECT_THAT(kept.front(), testing::EndsWith("line 1"));
    EXPECT_EQ(Log::getAllLevelDebugs(), "");
    EXPECT_TRUE(host.printed().empty());
}

TEST_F(Logging, OnlyTheConsolesRequestForInfoIsAnswered)
{
    Log::init("Root", "_vtDebug");
    std::vector<std::string> answers;
    const auto console = host.localLink().connect(
        "_vtDebug", [&](const LinkMessage& answer) { answers.push_back(answer.method + answer.argument); });

    const std::string caller = "app#com.brisk.debug.KelpDebug";
    for (const LinkMessage& call : {LinkMessage{"stranger", "requestInfo"},
                                    {caller, "requestBacktraces"},
                                    {caller, "getErrors"},
                                    {caller, "requestInfo"}})
        host.localLink().send("_briskDebugConsole", call);
    tick(3);

    // Just the last call qualifies: the first has the wrong sender, and the other two ask for
    // something else.
    EXPECT_THAT(answers, testing::ElementsAre(
                             testing::StartsWith("info[INFO] [Log] _vtDebug connected:\nKelp Version: 0.8.3\n\t")));
}

TEST_F(Logging, GoesOnWhenAnotherProgramHasTheLink)
{
    const auto other = host.localLink().connect("_briskDebugConsole", [](const LinkMessage&) {});
    Log::init("Root");

    // The failed connection is kept as an error, and setup still goes on to note the version.
    EXPECT_THAT(Log::getErrors(), testing::HasSubstr("conection already exists!"));
    EXPECT_THAT(Log::getInfo(), testing::HasSubstr("Kelp Version"));
}

} // namespace vt::test
