// Measures the game's speed, memory and downloads, and prints them beside what they must reach.

#include "bench/Measures.h"
#include "bench/WebTransfer.h"
#include "core/model/StageId.h"
#include "hosts/desktop/LargeAllocations.h"

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iomanip>
#include <iostream>
#include <numeric>
#include <optional>
#include <sstream>
#include <stdexcept>

namespace {

using namespace vt::bench;

// The leftovers row spells out its 50 loads and 200 popovers, four a round, so its text must
// change along with this.
constexpr int LEFTOVER_ROUNDS = 50;
/// How far the download that the benchmark counts may lie from what Chromium's network log counts.
constexpr double LOG_TOLERANCE = 0.02;

/// VOSTRAND_BENCH names the measures to take, such as "play,memory"; all of them without it.
bool isChosen(std::string_view measure)
{
    // An empty variable counts as an unset one.
    const char* chosen = std::getenv("VOSTRAND_BENCH");
    if (!chosen || !*chosen)
        return true;
    // Commas on both sides make only whole names match: "play,memory" becomes ",play,memory,",
    // which holds ",play," but not ",mem,". Spaces are not trimmed, so a name after a comma and a
    // space is not found.
    const std::string list = std::string(",") + chosen + ",";
    return list.find("," + std::string(measure) + ",") != std::string::npos;
}

/// Every stage; the ones that the game lacks are passed over.
std::vector<int> allStages()
{
    std::vector<int> stages(vt::StageId::STAGE_COUNT);
    std::iota(stages.begin(), stages.end(), 0);
    return stages;
}

/// Runs the work in a process of its own, so that each measure starts from a fresh heap and high-water mark, and
/// gives what it wrote.
std::string inChild(const std::function<std::string()>& work)
{
    // The child writes its answer into ends[1] and the parent reads it from ends[0]. An
    // exception's message travels the same way, with exit status 1 to tell it from a result.
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0)
        throw std::runtime_error("cannot make a pipe");
    // Text still buffered at the fork would be copied into the child, which could then print it a
    // second time.
    std::cout.flush();
    const pid_t child = fork();
    if (child < 0)
        throw std::runtime_error("cannot fork");
    if (child == 0) {
        close(ends[0]);
        std::string answer;
        int status = 0;
        try {
            answer = work();
        } catch (const std::exception& error) {
            answer = error.what();
            status = 1;
        }
        // A write may take only part of the answer, so each turn goes on from where the last one
        // stopped.
        for (std::size_t written = 0; written < answer.size();) {
            const ssize_t step = write(ends[1], answer.data() + written, answer.size() - written);
            if (step <= 0)
                break;
            written += static_cast<std::size_t>(step);
        }
        // Leaves without running the exit handlers and static destructors that the child inherited
        // from the parent.
        _exit(status);
    }

    // The read loop ends only when no writing end is open any more; with the parent's own copy
    // left open it would wait for ever.
    close(ends[1]);
    std::string answer;
    std::array<char, 4096> buffer{};
    for (ssize_t got; (got = read(ends[0], buffer.data(), buffer.size())) > 0;)
        answer.append(buffer.data(), static_cast<std::size_t>(got));
    close(ends[0]);
    int status = 0;
    // Waiting comes after reading to the end. The other way round, a child whose answer overfills
    // the pipe would block in write while the parent blocked here.
    waitpid(child, &status, 0);
    // A child ended by a signal has not exited in this sense and fails here too, usually with no
    // answer to quote.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(answer.empty() ? "a measure crashed" : answer);
    return answer;
}

// Puts a space after every value, the last included, so that results can be joined end to end and
// read back with >>. For example, words(3, 1.5) gives "3 1.5 ".
template <class... Values>
std::string words(const Values&... values)
{
    std::ostringstream out;
    // Seventeen significant digits bring a double back exactly.
    out << std::setprecision(17);
    ((out << values << ' '), ...);
    return out.str();
}

/// Which stage does worst at a measure, measured in a process of its own.
StageFigure slowestInChild(StageFigure (*measure)(const std::vector<int>&), const std::vector<int>& stages)
{
    // The child's memory is not shared with the parent, so the figure comes back as text, stage
    // first and then value.
    std::istringstream in(inChild([&] {
        const StageFigure slowest = measure(stages);
        return words(slowest.stage, slowest.value);
    }));
    StageFigure slowest;
    in >> slowest.stage >> slowest.value;
    return slowest;
}

std::string fixed(double value, int decimals)
{
    std::ostringstream out;
    out << std::fixed << std::setprecision(decimals) << value;
    return out.str();
}

std::string stageName(int index)
{
    // Indexes count from 0 and names from 1, so index 0 is "stage 1".
    return "stage " + std::to_string(index + 1);
}

/// A figure that nothing was measured to judge by is judged neither way.
const char* verdict(std::optional<bool> met)
{
    if (!met)
        return "-";
    return *met ? "yes" : "NO";
}

void printRow(const std::string& measure, const std::string& value, const std::string& target, std::optional<bool> met)
{
    // The widths match those of the heading in main, whose dashes are two longer for the spaces
    // around each cell. A longer text is not cut but pushes the later columns along. The flush
    // shows each row as soon as it is measured.
    std::cout << "| " << std::left << std::setw(48) << measure << " | " << std::setw(58) << value << " | "
              << std::setw(16) << target << " | " << verdict(met) << " |\n"
              << std::flush;
}

std::string censusText(const Census& census)
{
    // The order is part of the format: main reads the four numbers back in the same one.
    return words(census.nodes, census.tweens, census.listeners, census.textureBytes);
}

/// What the web edition does in headless Chromium (bench/browser.mjs).
struct BrowserFigures {
    /// The game's time over the floor's in each run: the median of the runs, and the least and most.
    std::array<double, 3> ratio{};
    /// Milliseconds of the main thread a frame, in the same terms.
    std::array<double, 3> game{};
    std::array<double, 3> floor{};
    int runs = 0;
    int frames = 0;
    /// What Chromium's network log counts before the title screen.
    double bytes = 0;
};

BrowserFigures measureInBrowser()
{
    // The single quotes keep a source path with spaces in one piece for the shell.
    const std::string command = "node '" VOSTRAND_SOURCE_DIR "/bench/browser.mjs'";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        throw std::runtime_error("cannot start node");
    std::string output;
    std::array<char, 4096> buffer{};
    // A line longer than the buffer arrives in several pieces, which the appending joins again.
    while (fgets(buffer.data(), static_cast<int>(buffer.size()), pipe))
        output += buffer.data();
    // Gives the script's exit status, so that output from a failed run is not taken for figures.
    if (pclose(pipe) != 0)
        throw std::runtime_error("the browser's measure failed");

    // The script's output is twelve numbers: three spreads of median, least and most, then the
    // runs, the frames and the bytes.
    BrowserFigures figures;
    std::istringstream in(output);
    for (auto* spread : {&figures.ratio, &figures.game, &figures.floor})
        in >> (*spread)[0] >> (*spread)[1] >> (*spread)[2];
    in >> figures.runs >> figures.frames >> figures.bytes;
    // A missing or malformed number leaves the stream failed for all later reads, so one check at
    // the end covers them all.
    if (!in)
        throw std::runtime_error("the browser's measure said: " + output);
    return figures;
}

std::string withSpread(const std::array<double, 3>& figures)
{
    // A median of 1.2 between 1.1 and 1.34 reads "1.20 (1.10-1.34)".
    return fixed(figures[0], 2) + " (" + fixed(figures[1], 2) + "-" + fixed(figures[2], 2) + ")";
}

} // namespace

// Takes the chosen measures in turn and prints a row for each figure. A missed target shows as NO
// and leaves the exit status alone; only an exception makes the program fail, and the rows printed
// before it stay.
int main()
{
    // As the desktop game does.
    vt::mapLargeAllocationsApart();
    try {
        std::cout << "| " << std::left << std::setw(48) << "measure"
                  << " | " << std::setw(58) << "measured"
                  << " | " << std::setw(16) << "target"
                  << " | met |\n"
                  << "|" << std::string(50, '-') << "|" << std::string(60, '-') << "|" << std::string(18, '-')
                  << "|-----|\n";

        // Starts as every index and shrinks to the playable stages once the frame measure has run,
        // so the later measures need not try the others again.
        std::vector<int> stages = allStages();
        if (isChosen("frame")) {
            FrameTimes frames;
            // Seven figures come first and the playable indexes last, since their number varies
            // and they can simply be read until the text ends.
            std::istringstream in(inChild([] {
                const FrameTimes measured = measureFrames();
                std::string playable;
                for (const int index : measured.playable)
                    playable += std::to_string(index) + ' ';
                return words(measured.busiestStage, measured.quads, measured.gameFrame, measured.clearFrame,
                             measured.quadFrame, measured.drawCalls, measured.standingDrawCalls)
                       + playable;
            }));
            in >> frames.busiestStage >> frames.quads >> frames.gameFrame >> frames.clearFrame >> frames.quadFrame
                >> frames.drawCalls >> frames.standingDrawCalls;
            for (int index; in >> index;)
                frames.playable.push_back(index);
            // Set against a quad drawn on the same machine, the figure depends less on how fast
            // that machine is: 4.2 ms against 1.5 ms is 2.8x and meets the target.
            const double ratio = frames.gameFrame / frames.quadFrame;
            printRow("frame of the busiest stage / one textured quad",
                     fixed(ratio, 2) + "x: " + fixed(frames.gameFrame, 2) + " ms against " + fixed(frames.quadFrame, 2)
                         + " (clear " + fixed(frames.clearFrame, 2) + "), " + stageName(frames.busiestStage) + ", "
                         + std::to_string(frames.quads) + " quads",
                     "at most 3x", ratio <= 3);
            printRow("draw calls in its frames while the heroine walks", std::to_string(frames.drawCalls), "at most 24",
                     frames.drawCalls <= 24);
            // The value is the standing count, but the verdict compares both: 20 calls walking
            // against 22 standing is a yes.
            printRow("draw calls in its frames while she stands", std::to_string(frames.standingDrawCalls),
                     "walking at most", frames.drawCalls <= frames.standingDrawCalls);
            stages = frames.playable;
        }
        if (isChosen("play")) {
            const StageFigure slowest = slowestInChild(measurePlaySpeed, stages);
            printRow("play without drawing, virtual over real time",
                     fixed(slowest.value, 0) + "x (slowest: " + stageName(slowest.stage) + ")", "at least 300x",
                     slowest.value >= 300);
        }
        if (isChosen("ready")) {
            const StageFigure slowest = slowestInChild(measureStageReady, stages);
            printRow("a stage ready at density 2",
                     fixed(slowest.value, 2) + " s (slowest: " + stageName(slowest.stage) + ")", "under 3 s",
                     slowest.value < 3);
        }
        for (const auto& densityAndLimit : {std::pair{1, 150.0}, std::pair{2, 400.0}}) {
            if (!isChosen("memory"))
                break;
            const int density = densityAndLimit.first;
            const double limit = densityAndLimit.second;
            // Each density gets a child of its own, so the peak of the first does not raise the
            // starting mark of the second.
            const double megabytes = std::stod(inChild([&] { return words(measurePeakMemory(density, stages)); }));
            printRow("peak memory above an empty window, density " + std::to_string(density),
                     fixed(megabytes, 1) + " MB", "at most " + fixed(limit, 0) + " MB", megabytes <= limit);
        }
        if (isChosen("leftovers")) {
            // Eight numbers in one text: the census after the first round, then the one after the
            // last.
            std::istringstream in(inChild([&] {
                const std::vector<Census> censuses = measureLeftovers(stages, LEFTOVER_ROUNDS);
                return censusText(censuses.front()) + censusText(censuses.back());
            }));
            Census first;
            Census last;
            in >> first.nodes >> first.tweens >> first.listeners >> first.textureBytes >> last.nodes >> last.tweens
                >> last.listeners >> last.textureBytes;
            const auto pair = [](std::size_t before, std::size_t after) {
                // An unchanged count is printed once, as "12", and a changed one as "12 -> 15".
                return std::to_string(before) + (before == after ? "" : " -> " + std::to_string(after));
            };
            printRow("alive after 50 stage loads and 200 popovers",
                     "nodes " + pair(first.nodes, last.nodes) + ", tweens " + pair(first.tweens, last.tweens)
                         + ", listeners " + pair(first.listeners, last.listeners) + ", texture bytes "
                         + pair(first.textureBytes, last.textureBytes),
                     "as after round 1", first == last);
        }
        // Stays empty unless the web measure runs; the browser's last row depends on that.
        std::optional<double> megabytes;
        if (isChosen("web")) {
            megabytes = std::stod(inChild([] { return words(measureWebTransfer().megabytes()); }));
            printRow("transferred before the web title screen", fixed(*megabytes, 3) + " MB", "at most 5 MB",
                     *megabytes <= 5);
        }
        if (isChosen("browser")) {
            // Needs no inChild, since node already runs as a separate process.
            const BrowserFigures browser = measureInBrowser();
            // The verdict goes by the median of the runs; the least and most are only shown.
            const double ratio = browser.ratio[0];
            printRow("web main thread a frame: busiest stage / floor",
                     withSpread(browser.ratio) + "x: " + withSpread(browser.game) + " ms against "
                         + withSpread(browser.floor) + ", " + std::to_string(browser.runs) + " x "
                         + std::to_string(browser.frames) + " frames",
                     "at most 1.5x", ratio <= 1.5);
            // Millions of bytes, the unit that WebTransfers::megabytes uses, so the two can be
            // compared.
            const double logged = browser.bytes / 1e6;
            // The figure of `web` is what it is set against; without it there is nothing to agree with.
            const auto agrees =
                megabytes ? std::optional(std::abs(*megabytes - logged) <= LOG_TOLERANCE * logged) : std::nullopt;
            // The tolerance is a share of the logged figure: for 4.000 MB it is 0.08 MB, so 3.950
            // agrees and 3.900 does not.
            printRow("Chromium's network log before the title screen", fixed(logged, 3) + " MB",
                     megabytes ? "the above within 2%" : "with web: 2%", agrees);
        }
    } catch (const std::exception& error) {
        std::cerr << "The benchmark has to stop: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
