#pragma once

#include "core/commands/VTCommand.h"

#include <optional>

namespace vt {

/// The base of the start-up steps that load one data file. A file that does not arrive, or that read() cannot make
/// sense of, is logged and fails the step.
class LoadFileStep : public VTCommand {
public:
    void execute(const Notification& notification) override;

protected:
    /// The share of the start-up bar that a small file is worth.
    static constexpr double FILE_SHARE = 0.02;

    /// The subject names the file in the log.
    explicit LoadFileStep(std::string_view subject, std::optional<double> share = FILE_SHARE);

    virtual std::string url() const = 0;

    /// Throws DataError for a text that does not parse, or lacks the shape that the game needs.
    virtual void read(const std::string& text) = 0;

    virtual void fail(const std::string& error);

private:
    void receive(const std::string& text);

    std::string _subject;
    std::optional<double> _share;
};

} // namespace vt
