#include "bench/Measures.h"

#include "bench/BenchRun.h"
#include "core/Notifications.h"
#include "core/Popovers.h"
#include "core/model/StageId.h"
#include "platform/base/Subscription.h"
#include "platform/display/Node.h"
#include "platform/display/Stage.h"
#include "platform/mvc/Facade.h"
#include "platform/render/IRenderer.h"
#include "platform/tween/TweenClock.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <fstream>
#include <stdexcept>

namespace vt::bench {

namespace {

constexpr Screen WEB_PAGE{Edition::WebPage, 960, 550};
/// Wide enough for the double-sized art.
constexpr Screen HIGH_DENSITY_PHONE{Edition::Phone, 2048, 1536};

constexpr int TIMED_FRAMES = 240;
/// Long enough for the patrols and the people of a stage to be under way.
constexpr double SETTLING_SECONDS = 4;
constexpr double PLAY_SECONDS = 30;
/// How long the heroine walks one way before she turns.
constexpr double WALK_LEG_SECONDS = 1.5;
/// How long she stands in the busiest stage before she walks, for the draw calls of a frame in which she stands.
constexpr int STANDING_FRAMES = 240;
/// Round in a square, so that she moves, turns and bumps into things.
constexpr std::array WAY{Key::Right, Key::Down, Key::Left, Key::Up};
constexpr double MEGABYTE = 1024.0 * 1024.0;

const std::array<std::string_view, 4> POPOVERS{Popovers::PAUSE, Popovers::HELP, Popovers::AUDIO,
                                               Popovers::LEADER_BOARD};

double realMilliseconds()
{
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

/// The median time of each kind of frame, with the renderer's work finished. The kinds take turns, so that a machine
/// that others are also using slows them alike.
std::vector<double> medianFrames(const std::vector<std::function<void()>>& frames)
{
    std::vector<std::vector<double>> times(frames.size());
    for (int i = 0; i < TIMED_FRAMES; ++i) {
        for (std::size_t kind = 0; kind < frames.size(); ++kind) {
            const double start = realMilliseconds();
            frames[kind]();
            glFinish();
            times[kind].push_back(realMilliseconds() - start);
        }
    }
    std::vector<double> medians;
    for (auto& each : times) {
        std::nth_element(each.begin(), each.begin() + TIMED_FRAMES / 2, each.end());
        medians.push_back(each[TIMED_FRAMES / 2]);
    }
    return medians;
}

IRenderer& rendererOf(BenchRun& run)
{
    IRenderer* renderer = run.host().window().renderer();
    if (!renderer)
        throw std::runtime_error("the window has no renderer");
    return *renderer;
}

/// A picture as large as the window, in which every pixel differs from its neighbours.
DrawList oneTexturedQuad(int width, int height)
{
    const BitmapPtr picture = Bitmap::generate(width, height, [](int x, int y) {
        return Pixel{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), static_cast<std::uint8_t>(x ^ y), 255};
    });
    const double w = width;
    const double h = height;
    Quad quad{.rect = {0, 0, w, h}, .bitmap = picture, .mapping = Matrix::scaling(1 / w, 1 / h), .clip = {0, 0, w, h}};
    return {width, height, {quad}};
}

/// Walks the heroine round for that long.
void walkAbout(BenchRun& run, double seconds, bool draw)
{
    for (double walked = 0; walked < seconds; walked += WALK_LEG_SECONDS) {
        const Key key = WAY[static_cast<std::size_t>(walked / WALK_LEG_SECONDS) % WAY.size()];
        run.host().window().push(KeyInput{key, true});
        run.advance(WALK_LEG_SECONDS, draw);
        run.host().window().push(KeyInput{key, false});
    }
}

/// Keeps the heroine walking round, one frame at a time: at every leg's first frame she turns.
void walkOn(BenchRun& run, int frame)
{
    const int legFrames = static_cast<int>(WALK_LEG_SECONDS * run.runtime().frameRate());
    if (frame % legFrames != 0)
        return;
    const auto leg = static_cast<std::size_t>(frame / legFrames);
    if (leg > 0)
        run.host().window().push(KeyInput{WAY.at((leg - 1) % WAY.size()), false});
    run.host().window().push(KeyInput{WAY.at(leg % WAY.size()), true});
}

bool playStage(BenchRun& run, int index)
{
    run.returnToLevelSelect();
    run.showStage(index);
    if (!run.awaitStage())
        return false;
    run.advance(SETTLING_SECONDS);
    return true;
}

void openAndClosePopover(BenchRun& run, std::string_view popover)
{
    Facade::instance().sendNotification(Notifications::SHOW_POPOVER, popover);
    run.advance(1);
    Facade::instance().sendNotification(Notifications::HIDE_ALL_POPOVERS);
    Facade::instance().sendNotification(Notifications::RESUME_GAME);
    run.advance(1);
}

double highWaterMegabytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with("VmHWM:"))
            return std::stod(line.substr(line.find_first_of("0123456789"))) * 1024 / MEGABYTE;
    }
    throw std::runtime_error("the system does not tell the process's peak memory");
}

Census census(BenchRun& run)
{
    run.advance(SETTLING_SECONDS);
    return {Node::liveCount(), Runtime::shared<TweenClock>().animationCount(), Subscription::liveCount(),
            rendererOf(run).statistics().textureBytes};
}

} // namespace

FrameTimes measureFrames()
{
    BenchRun run(WEB_PAGE);
    run.startApplication();

    FrameTimes times;
    for (int index = 0; index < StageId::STAGE_COUNT; ++index) {
        if (!playStage(run, index))
            continue;
        times.playable.push_back(index);
        const std::size_t quads = Stage::instance().flatten().quads.size();
        if (quads > times.quads) {
            times.quads = quads;
            times.busiestStage = index;
        }
    }
    if (times.playable.empty())
        throw std::runtime_error("no stage could be loaded");

    playStage(run, times.busiestStage);
    IRenderer& renderer = rendererOf(run);
    const Rect viewport = run.host().window().viewport();
    const DrawList empty{WEB_PAGE.width, WEB_PAGE.height, {}};
    const DrawList quad = oneTexturedQuad(WEB_PAGE.width, WEB_PAGE.height);
    renderer.drawFrame(quad, viewport);
    for (int standing = 0; standing < STANDING_FRAMES; ++standing) {
        run.tick();
        times.standingDrawCalls = std::max(times.standingDrawCalls, renderer.statistics().drawCalls);
    }
    // The heroine walks meanwhile, as she does while the player plays.
    int frame = 0;
    const std::vector<double> medians = medianFrames({
        [&] {
            walkOn(run, frame++);
            run.tick();
            times.drawCalls = std::max(times.drawCalls, renderer.statistics().drawCalls);
        },
        [&] { renderer.drawFrame(empty, viewport); },
        [&] { renderer.drawFrame(quad, viewport); },
    });
    times.gameFrame = medians[0];
    times.clearFrame = medians[1];
    times.quadFrame = medians[2];
    return times;
}

StageFigure measurePlaySpeed(const std::vector<int>& stages)
{
    BenchRun run(WEB_PAGE);
    run.startApplication();

    StageFigure slowest{0, std::numeric_limits<double>::infinity()};
    for (const int index : stages) {
        if (!playStage(run, index))
            continue;
        const double start = realMilliseconds();
        walkAbout(run, PLAY_SECONDS, false);
        const double speed = PLAY_SECONDS * 1000 / (realMilliseconds() - start);
        if (speed < slowest.value)
            slowest = {index, speed};
    }
    return slowest;
}

StageFigure measureStageReady(const std::vector<int>& stages)
{
    BenchRun run(HIGH_DENSITY_PHONE);
    run.startApplication();

    StageFigure slowest;
    for (const int index : stages) {
        run.returnToLevelSelect();
        const double start = realMilliseconds();
        run.showStage(index);
        const bool ended = run.runInRealTimeUntil(
            [&] {
                return run.hasHeard(Notifications::MAZE_READY.text) || run.hasHeard(Notifications::GAME_FAILED.text);
            },
            30);
        const double seconds = (realMilliseconds() - start) / 1000;
        if (!ended)
            throw std::runtime_error("stage " + std::to_string(index + 1) + " never loaded");
        if (!run.awaitStage())
            continue;
        if (seconds > slowest.value)
            slowest = {index, seconds};
    }
    return slowest;
}

double measurePeakMemory(int density, const std::vector<int>& stages)
{
    BenchRun run(density == 2 ? HIGH_DENSITY_PHONE : WEB_PAGE);
    run.advance(1);
    const double empty = highWaterMegabytes();

    run.startApplication();
    for (const int index : stages) {
        playStage(run, index);
        walkAbout(run, SETTLING_SECONDS, true);
        openAndClosePopover(run, Popovers::PAUSE);
    }
    return highWaterMegabytes() - empty;
}

std::vector<Census> measureLeftovers(const std::vector<int>& stages, int rounds)
{
    BenchRun run(WEB_PAGE);
    run.startApplication();

    // Every round but the last cycles through the stages; the last plays the first round's again, so that the two
    // censuses see the same stage.
    std::vector<Census> censuses;
    for (int round = 0; round < rounds; ++round) {
        const int index = round == rounds - 1 ? stages.front() : stages[round % stages.size()];
        playStage(run, index);
        for (const std::string_view popover : POPOVERS)
            openAndClosePopover(run, popover);
        if (round == 0 || round == rounds - 1)
            censuses.push_back(census(run));
    }
    return censuses;
}

} // namespace vt::bench
