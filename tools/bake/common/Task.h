#pragma once

#include "bake/common/BakeError.h"
#include "bake/common/Stamp.h"
#include "platform/data/Json.h"
#include "platform/data/Xml.h"

namespace vt::bake {

class Plan;

/// One run of a job. The job reads and writes through it, which is how the baker learns what the job depends on.
class Task {
public:
    Task(const Plan& plan, Fingerprints& fingerprints);

    const Plan& plan() const { return _plan; }
    const Stamp& stamp() const { return _stamp; }

    /// Notes a file, or a whole folder, that is read by other means, and gives its path back.
    Path input(const Path& path);
    std::string read(const Path& file);
    Json readJson(const Path& file);
    Xml readXml(const Path& file);

    /// The folder's files with that extension; the job runs again when the folder gains or loses a file.
    std::vector<Path> list(const Path& folder, std::string_view extension);

    /// Notes a file that is written by other means, makes its folder and gives its path back.
    Path output(const Path& file);
    void write(const Path& file, std::string_view bytes);
    void copy(const Path& from, const Path& to);

    /// Publishes a file that this job has written under a second name.
    void duplicate(const Path& written, const Path& to);

private:
    void note(const Input& input);

    const Plan& _plan;
    Fingerprints& _fingerprints;
    Stamp _stamp;
};

} // namespace vt::bake
