/*
 * Checks command sequences on their own and then with real loading commands. A sequence starts
 * queued steps up to its parallel limit, waits for their reports and calls `complete` at the end,
 * which the test class records in `endings`. `Step` never reports by itself, so a test decides
 * when and how it ends. The loading tests serve scripted HTTP content, advance time until the
 * sequence ends, and then look at the stored assets and the failures announced through the facade.
 */
#include "kelp/mvc/commands/LoadAssetCommand.h"
#include "kelp/mvc/commands/SequenceCommand.h"
#include "kelp/mvc/proxies/AssetsProxy.h"
#include "platform/display/Bitmap.h"
#include "platform/load/ClassRegistry.h"
#include "platform/load/Definitions.h"
#include "platform/load/ModuleLoader.h"
#include "support/RuntimeTest.h"

#include <gmock/gmock.h>

namespace vt::test {

namespace {

class Step : public SequencableCommand {
public:
    using SequencableCommand::notifyOwner;

    // Just marks the start; the step stays open until the test calls `notifyOwner`.
    void execute(const Notification&) override { hasStarted = true; }
    bool cancel() override { return agreesToCancel; }

    bool hasStarted = false;
    bool agreesToCancel = true;
};

class Load : public LoadAssetCommand {
public:
    Load(std::string type, std::string url)
        : _assetType(std::move(type))
        , _url(std::move(url))
    {
    }

    // The URL doubles as the asset's id, which is why the tests look assets and failures up by
    // URL.
    void execute(const Notification&) override { load(_assetType, _url, _url); }

private:
    std::string _assetType;
    std::string _url;
};

class Sequence : public SequenceCommand {
public:
    using SequenceCommand::setMaxParallelCommands;

    void notifyComplete(bool success) override
    {
        // The base class goes on with the next step even after a failure, so halting has to
        // replace that call, not follow it.
        if (success || !haltsOnFailure)
            SequenceCommand::notifyComplete(success);
        else
            haltSequence();
    }

    bool haltsOnFailure = false;
    std::vector<bool> endings;

protected:
    void complete(bool success) override { endings.push_back(success); }
};

class Sequences : public RuntimeTest {
protected:
    Step& addStep()
    {
        sequence->addSubcommand(_steps.emplace_back(make<Step>()));
        // Refers to the step, not to the vector's element, so it stays valid when later steps make
        // the vector grow.
        return *_steps.back();
    }

    std::shared_ptr<Sequence> sequence = make<Sequence>();

private:
    std::vector<std::shared_ptr<Step>> _steps;
};

class Loading : public Sequences {
protected:
    Loading()
    {
        Facade::instance().registerProxy(assets);
        // Lets a module name "Step" as its main class; a name that is not registered makes the
        // load fail.
        ClassRegistry::instance().add<Step, Command>("Step");
        _failures = Facade::instance().observe(LoadAssetCommand::DEFAULT_FAILURE, [this](const Notification& failure) {
            failed.push_back(failure.body(LoadAssetCommand::DEFAULT_FAILURE));
        });
    }

    void add(const std::string& type, const std::string& url, std::string body)
    {
        host.http().serve(url, std::move(body));
        sequence->addSubcommand(make<Load>(type, url));
    }

    void loadAll()
    {
        sequence->execute({});
        // A fatal assertion in a helper leaves just the helper, so the calling test still runs its
        // own checks after a timeout.
        ASSERT_TRUE(advanceUntil([this] { return !sequence->endings.empty(); }));
    }

    const std::string picture = ScriptedHttp::content("icon.png").body;
    std::shared_ptr<AssetsProxy> assets = make<AssetsProxy>();
    std::vector<std::string> failed;

private:
    Subscription _failures;
};

} // namespace

TEST_F(Sequences, GoOnPastAFailureTakeLateStepsAndIgnoreSecondReports)
{
    Step& first = addStep();
    Step& second = addStep();
    sequence->execute({});
    // Without `setMaxParallelCommands`, steps run one at a time.
    EXPECT_FALSE(second.hasStarted);

    EXPECT_TRUE(first.notifyOwner(false));
    // The first report settles the step; this one is refused and cannot start another step early.
    EXPECT_FALSE(first.notifyOwner(true));
    Step& appended = addStep();
    // Just the appended step is counted, since the second one is already running.
    EXPECT_EQ(sequence->queuedCommands(), 1U);
    second.notifyOwner();
    EXPECT_TRUE(sequence->endings.empty());

    appended.notifyOwner();
    // The sequence ends in success although its first step failed.
    EXPECT_EQ(sequence->endings, std::vector{true});
}

TEST_F(Sequences, AnEmptyOneEndsAtOnce)
{
    sequence->execute({});
    EXPECT_EQ(sequence->endings, std::vector{true});
}

TEST_F(Sequences, AHaltWaitsOnlyForStepsThatRefuseToCancel)
{
    sequence->haltsOnFailure = true;
    sequence->setMaxParallelCommands(3);
    Step& failing = addStep();
    Step& willing = addStep();
    Step& stubborn = addStep();
    // With a limit of three, this fourth step is still waiting when the failure arrives.
    const Step& queued = addStep();
    stubborn.agreesToCancel = false;
    sequence->execute({});

    failing.notifyOwner(false);
    // The halt has cancelled this step, so its report is no longer accepted.
    EXPECT_FALSE(willing.notifyOwner());
    EXPECT_TRUE(sequence->endings.empty());
    stubborn.notifyOwner();
    // One ending, a failure, even though the last step to report succeeded.
    EXPECT_EQ(sequence->endings, std::vector{false});
    EXPECT_FALSE(queued.hasStarted);
}

TEST_F(Loading, StoresTextAPictureAndAModuleAndGoesOnPastAFailure)
{
    ModuleLoader::instance().setTags({"small"});
    host.http().serve("page.png", picture);
    add("data", "words.txt", "Zoë");
    // Added without `add`, so no content is served for this URL and the request fails.
    sequence->addSubcommand(make<Load>("data", "missing.txt"));
    add("image", "portrait.png", picture);
    add("object", "module.json", R"({"main": "Step", "files": [
        {"name": "Page", "kind": "image", "url": "page.png", "when": ["small"]},
        {"name": "Page2x", "kind": "image", "url": "huge.png", "when": ["small", "dense"]},
        {"name": "Ping", "kind": "sound", "url": "ping.mp3"}]})");
    loadAll();

    EXPECT_THAT(failed, testing::ElementsAre("missing.txt"));
    EXPECT_TRUE(assets->hasAsset("words.txt", "data"));
    EXPECT_FALSE(assets->hasAsset("words.txt", "image"));
    EXPECT_EQ(assets->getImage("portrait.png")->width(), 256);
    EXPECT_EQ(assets->getObjectClass("module.json"), "Step");
    EXPECT_EQ(AssetsProxy::getBitmapAsset("Page")->width(), 256);
    // "when" needs all its tags. Just "small" is set, so "Page2x" is skipped before any request,
    // while "Ping" has no condition and is loaded.
    EXPECT_TRUE(host.http().requests("huge.png").empty());
    EXPECT_THAT(host.sound().prepared, testing::ElementsAre("ping.mp3"));
}

TEST_F(Loading, WhateverCannotEndWellFailsAndStoresNothing)
{
    // Half of a real picture: the request succeeds and the failure comes from decoding.
    host.http().serve("cut.png", picture.substr(0, picture.size() / 2));
    add("movie", "unknown-type", "");
    add("image", "undecodable", "not a picture");
    add("image", "module-for-picture", R"({"files": []})");
    add("assetLibrary", "picture-for-module", picture);
    add("object", "unknown-class", R"({"main": "Nobody", "files": []})");
    add("font", "no-such-face", R"({"files": []})");
    add("assetLibrary", "damaged-file", R"({"files": [{"name": "Cut", "kind": "image", "url": "cut.png"}]})");
    loadAll();

    // One failure for each command also shows that no bad load kept the later ones from running.
    EXPECT_EQ(failed.size(), sequence->commandsCount());
    for (const std::string& id : failed)
        EXPECT_FALSE(assets->hasAsset(id)) << id;
    EXPECT_FALSE(Definitions::instance().has("Cut"));
}

TEST_F(Loading, AnAbandonedRequestFreesItsSequence)
{
    host.http().hang("slow.png");
    // Added directly, so the fixture keeps no pointer to the command that could extend a lifetime.
    sequence->addSubcommand(make<Load>("image", "slow.png"));
    sequence->execute({});
    // The test gives up its own reference here. While the request hangs, the running work alone
    // keeps the sequence alive, until `restart` drops it.
    const std::weak_ptr<Sequence> running = std::exchange(sequence, nullptr);
    tick();
    EXPECT_FALSE(running.expired());

    restart();
    EXPECT_TRUE(running.expired());
}

} // namespace vt::test
