/*
 * Starts the application for a test and records chosen notifications. start() launches, ticks
 * until start-up reports success or failure, and then waits for the sprite sheets. The list of
 * overheard names outlives a run, while the record and the subscriptions are renewed by
 * beginLaunch().
 */
#include "support/ApplicationTest.h"

#include "app/Launcher.h"
#include "core/proxies/SpritesheetProxy.h"
#include "platform/base/Strings.h"
#include "support/BareShell.h"

#include <algorithm>

namespace vt::test {

ApplicationTest::ApplicationTest()
{
    host.http().serve(UNLOCKED_PATH, R"({"Success": true, "Level": 0})");
}

void ApplicationTest::beginLaunch(const Launch& options)
{
    restart(options.edition, options.width, options.height);
    host.social().isSignedIn = options.isSignedIn;

    _heard.clear();
    // Listening is set up after the restart but before launch(), so that nothing sent during
    // start-up is missed.
    listenToOverheard();
    // Has three states: empty while start-up is running, then true or false according to which
    // notification came.
    _startedWell.reset();
    _startUpWatch.clear();
    _startUpWatch +=
        facade().observe(Notifications::INITIALIZATION_COMPLETE, [this](const auto&) { _startedWell = true; });
    _startUpWatch +=
        facade().observe(Notifications::INITIALIZATION_FAILED, [this](const auto&) { _startedWell = false; });

    // Nothing is made by name before the catalogues have arrived, so classes can still be replaced after this.
    launch();
    if (!options.withScreens)
        BareShell::replaceScreens();
}

bool ApplicationTest::awaitStartUp()
{
    if (!advanceUntil([this] { return _startedWell.has_value(); }))
        throw std::runtime_error("start-up never ended");
    return _startedWell == true;
}

void ApplicationTest::start(const Launch& options)
{
    beginLaunch(options);
    if (!awaitStartUp())
        throw std::runtime_error("start-up failed:\n" + join(host.printed("[ERROR]"), "\n"));

    const auto sheetsAreReady = [] {
        const auto* sheets = facade().retrieveProxy<SpritesheetProxy>();
        // The proxy may not be registered yet, which counts as not ready and keeps the wait going.
        return sheets && sheets->isDataReady();
    };
    if (!advanceUntil(sheetsAreReady))
        throw std::runtime_error("the sprite sheets never settled");
}

void ApplicationTest::overhear(std::initializer_list<std::string_view> names)
{
    for (const std::string_view name : names) {
        // A name listed twice would have two subscriptions, and each notification would be
        // recorded twice. Only a view is stored, so the text of the name must outlive the fixture;
        // constants do.
        if (std::find(_overheard.begin(), _overheard.end(), name) == _overheard.end())
            _overheard.push_back(name);
    }
    listenToOverheard();
}

std::vector<std::string_view> ApplicationTest::heard() const
{
    std::vector<std::string_view> names;
    names.reserve(_heard.size());
    for (const Notification& notification : _heard)
        names.push_back(notification.name());
    return names;
}

int ApplicationTest::timesHeard(std::string_view name) const
{
    const auto names = heard();
    return static_cast<int>(std::count(names.begin(), names.end(), name));
}

void ApplicationTest::listenToOverheard()
{
    // Dropping the old subscriptions first keeps a second call from doubling the record.
    _overhearing.clear();
    for (const std::string_view name : _overheard)
        _overhearing += facade().observe(name, [this](const Notification& sent) { _heard.push_back(sent); });
}

} // namespace vt::test
