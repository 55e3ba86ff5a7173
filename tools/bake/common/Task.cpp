/*
 * Passes a job's file access through and records it in the stamp. Reading and listing note an
 * input with its fingerprint, and writing notes an output. The parsing and copying methods build
 * on these, so they are recorded too.
 */
#include "bake/common/Task.h"

namespace vt::bake {

namespace {

template <class Document>
Document parseSource(const Path& file, const std::string& text)
{
    try {
        return Document::parse(text);
    } catch (const DataError& error) {
        // The parser knows only the text, so the file's name is added here.
        throw BakeError(file, error.what());
    }
}

} // namespace

Task::Task(const Plan& plan, Fingerprints& fingerprints)
    : _plan(plan)
    , _fingerprints(fingerprints)
{
}

Path Task::input(const Path& path)
{
    note({Input::Aspect::Contents, path.string()});
    return path;
}

std::string Task::read(const Path& file)
{
    // The fingerprint is taken before the file is read.
    return readFile(input(file));
}

Json Task::readJson(const Path& file)
{
    return parseSource<Json>(file, read(file));
}

Xml Task::readXml(const Path& file)
{
    return parseSource<Xml>(file, read(file));
}

std::vector<Path> Task::list(const Path& folder, std::string_view extension)
{
    note({Input::Aspect::Names, folder.string()});
    return filesIn(folder, extension);
}

Path Task::output(const Path& file)
{
    std::filesystem::create_directories(file.parent_path());
    _stamp.outputs.insert(file);
    return file;
}

void Task::write(const Path& file, std::string_view bytes)
{
    writeFile(output(file), bytes);
}

void Task::copy(const Path& from, const Path& to)
{
    write(to, read(from));
}

void Task::duplicate(const Path& written, const Path& to)
{
    // Reads past the record on purpose: the job's own output must not become one of its inputs.
    write(to, readFile(written));
}

void Task::note(const Input& input)
{
    _stamp.inputs[input] = _fingerprints.of(input);
}

} // namespace vt::bake
