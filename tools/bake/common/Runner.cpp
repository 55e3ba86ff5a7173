/*
 * Brings the jobs of a plan up to date, one phase after the other, with a pool of threads in each.
 * A stamp file for each job records what it read and wrote; it decides whether the job runs again
 * and which files to delete when it does or when it leaves the plan. Failures are gathered in the
 * report, except that a duplicate name stops the bake before any job starts.
 */
#include "bake/common/Runner.h"

#include "platform/base/Strings.h"
#include "platform/data/Sha256.h"

#include <algorithm>
#include <atomic>
#include <thread>

namespace vt::bake {

namespace {

const Path STAMPS = BAKED / "stamps";
const Path BAKER_CODE = "tools/bake";

Path stampFile(const Job& job)
{
    return STAMPS / (job.name + ".stamp");
}

void removeOutputs(const Path& file)
{
    // The stamp goes last, so that an interrupted removal still leaves a record of the outputs.
    for (const Path& output : Stamp::load(file).outputs)
        std::filesystem::remove(output);
    std::filesystem::remove(file);
}

void removeOrphans(const Plan& plan)
{
    std::set<Path> planned;
    for (const Job& job : plan.jobs()) {
        // Jobs with the same name would share a stamp and delete each other's outputs.
        if (!planned.insert(stampFile(job)).second)
            throw BakeError(job.name, "two sources have this name");
    }
    for (const Path& file : filesBelow(STAMPS)) {
        if (!planned.contains(file))
            removeOutputs(file);
    }
}

/// False if there was nothing to do.
bool bringUpToDate(const Job& job, const Plan& plan, Fingerprints& fingerprints)
{
    const std::string keyDigest = sha256Hex(job.key);
    if (Stamp::load(stampFile(job)).isCurrent(keyDigest, fingerprints))
        return false;
    // With the old stamp gone before the job starts, a job that throws leaves none behind and runs
    // again next time.
    removeOutputs(stampFile(job));

    Task task(plan, fingerprints);
    // The baker's own code counts as input, so a change to the common code or to the job's own
    // folder bakes it again.
    task.input(BAKER_CODE / "common");
    task.input(BAKER_CODE / *Path(job.name).begin());
    job.run(task);

    Stamp stamp = task.stamp();
    stamp.keyDigest = keyDigest;
    stamp.save(stampFile(job));
    return true;
}

void runSideBySide(const std::vector<const Job*>& jobs, const Plan& plan, Report& report)
{
    // Digests are kept for good once taken, so each phase needs a fresh store: the later phase
    // reads files that the earlier one may have rewritten.
    Fingerprints fingerprints;
    std::atomic<std::size_t> next = 0;
    std::mutex reportMutex;
    const auto work = [&] {
        // The atomic increment hands each index to just one thread.
        for (std::size_t index = next++; index < jobs.size(); index = next++) {
            try {
                const bool baked = bringUpToDate(*jobs[index], plan, fingerprints);
                const std::lock_guard lock(reportMutex);
                ++(baked ? report.baked : report.upToDate);
            } catch (const std::exception& error) {
                // An exception that left a thread's function would end the whole process.
                const std::lock_guard lock(reportMutex);
                report.failures.push_back(std::string(error.what()) + " (baking " + jobs[index]->name + ")");
            }
        }
    };
    // Declared last, the threads are destroyed first, and a jthread joins on destruction. So the
    // variables they refer to outlive them, and the phase is complete on return.
    std::vector<std::jthread> workers;
    // The number of cores may be reported as 0 when it is unknown.
    for (unsigned core = 0; core < std::max(1U, std::thread::hardware_concurrency()); ++core)
        workers.emplace_back(work);
}

} // namespace

Report runPlan(const Plan& plan, std::string_view only)
{
    // This looks at the whole plan, not at the selection, so a limited bake keeps the outputs of
    // the jobs it passes over.
    removeOrphans(plan);
    Report report;
    for (const Phase phase : {Phase::Bake, Phase::Gather}) {
        std::vector<const Job*> jobs;
        for (const Job& job : plan.jobs()) {
            if (job.phase == phase && contains(job.name, only))
                jobs.push_back(&job);
        }
        runSideBySide(jobs, plan, report);
    }
    return report;
}

} // namespace vt::bake
