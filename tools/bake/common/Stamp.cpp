/*
 * Stores a job's record as text, one line per entry with a kind, a digest and a quoted path, and
 * compares it with the present state. Loading and saving must agree on these three fields.
 */
#include "bake/common/Stamp.h"

#include <algorithm>
#include <fstream>
#include <iomanip>
#include <sstream>

namespace vt::bake {

namespace {

// These letters share a column with the values of Input::Aspect, 'c' and 'n', and must differ from
// them.
constexpr char STAMP_OUTPUT = 'o';
constexpr char STAMP_KEY = 'k';

} // namespace

Stamp Stamp::load(const Path& file)
{
    Stamp stamp;
    std::ifstream in(file);
    char kind = 0;
    std::string digest;
    std::string path;
    // Reading stops at the first line that does not parse, keeping the entries before it. The
    // quoting lets paths contain blanks.
    while (in >> kind >> digest >> std::quoted(path)) {
        if (kind == STAMP_KEY)
            stamp.keyDigest = digest;
        else if (kind == STAMP_OUTPUT)
            stamp.outputs.insert(path);
        else
            stamp.inputs[{static_cast<Input::Aspect>(kind), path}] = digest;
    }
    return stamp;
}

void Stamp::save(const Path& file) const
{
    std::ostringstream text;
    for (const auto& [input, digest] : inputs)
        text << static_cast<char>(input.aspect) << ' ' << digest << ' ' << std::quoted(input.path) << '\n';
    // The dash fills the digest's place, since loading expects three fields on every line.
    for (const Path& output : outputs)
        text << STAMP_OUTPUT << " - " << std::quoted(output.string()) << '\n';
    // The key comes last, so that a file cut short is never current.
    text << STAMP_KEY << ' ' << keyDigest << " \"\"\n";
    writeFile(file, text.str());
}

bool Stamp::isCurrent(const std::string& currentKeyDigest, Fingerprints& fingerprints) const
{
    const auto exists = [](const Path& output) { return std::filesystem::exists(output); };
    const auto unchanged = [&](const auto& input) { return fingerprints.of(input.first) == input.second; };
    // The cheap tests come first, and files are digested only if those pass. Outputs need only
    // exist; their contents are not compared.
    return keyDigest == currentKeyDigest && std::all_of(outputs.begin(), outputs.end(), exists)
           && std::all_of(inputs.begin(), inputs.end(), unchanged);
}

} // namespace vt::bake
