#pragma once

#include "bake/common/Task.h"

#include <functional>

namespace vt::bake {

/// Jobs of one phase run side by side; one that reads baked files belongs to the later phase.
enum class Phase { Bake, Gather };

/// One piece of work. It runs again when something that it read through its Task has changed.
struct Job {
    /// "KIND/WHAT", such as "pictures/Cloud". KIND is the folder of tools/bake with the job's code, which is an input.
    std::string name;
    std::function<void(Task&)> run;
    Phase phase = Phase::Bake;
    /// Whatever else the result depends on: the data that `run` has captured.
    std::string key;
};

/// Gives the SVG document that an address such as "props/bar/PropStool" names.
using SvgResolver = std::function<std::string(Task&, const std::string& address)>;

/// All that there is to bake.
class Plan {
public:
    void add(Job job) { _jobs.push_back(std::move(job)); }
    const std::vector<Job>& jobs() const { return _jobs; }

    /// Lets every SVG source show `<image href="SCHEME:ADDRESS">`. The resolver is called from many threads.
    void addSvgScheme(const std::string& scheme, SvgResolver resolver) { _svgSchemes[scheme] = std::move(resolver); }
    const std::map<std::string, SvgResolver>& svgSchemes() const { return _svgSchemes; }

private:
    std::vector<Job> _jobs;
    std::map<std::string, SvgResolver> _svgSchemes;
};

} // namespace vt::bake
