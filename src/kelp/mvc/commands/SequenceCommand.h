#pragma once

#include "kelp/mvc/commands/SequencableCommand.h"

namespace vt {

/// A command that runs steps in the order in which they were added, one at a time unless told otherwise. A running step
/// may append more. A failed step counts as finished; a sequence that must stop overrides notifyComplete() and halts.
///
/// The sequence owns a step until it starts. From then on the step owns the sequence, and is itself owned by whatever
/// it waits for, so that an abandoned request frees them both.
class SequenceCommand : public SequencableCommand {
public:
    std::size_t commandsCount() const { return _steps.size(); }
    std::size_t queuedCommands() const { return _steps.size() - _nextStep; }
    std::size_t runningCommands() const { return _runningCount; }
    std::size_t completeCommands() const { return _completeCount; }

    void execute(const Notification& notification) final;

    /// A step has finished.
    virtual void notifyComplete(bool success);

    /// Returns the step's index.
    std::size_t addSubcommand(const std::shared_ptr<SequencableCommand>& command);

protected:
    /// Where a subclass adds its steps. A sequence without any ends at once, with success.
    virtual void initialize(const Notification&) { }

    const Notification& getNotification() const { return _notification; }
    void setMaxParallelCommands(std::size_t limit);

    /// None beyond the last step, and for one that has finished and gone.
    std::shared_ptr<SequencableCommand> getSubcommand(std::size_t index) const;

    /// For notifyComplete() to call in place of the base on a failure. The queued steps never start, and the sequence
    /// ends with failure once every running step has agreed to cancel or has reported.
    virtual void haltSequence();

    /// Called once, at the end. The base reports to the sequence's own owner.
    virtual void complete(bool success);

private:
    struct Step {
        std::shared_ptr<SequencableCommand> queued;
        std::weak_ptr<SequencableCommand> command;
    };

    void proceed();

    std::vector<Step> _steps;
    std::size_t _nextStep = 0;
    std::size_t _maxParallel = 1;
    std::size_t _runningCount = 0;
    std::size_t _completeCount = 0;
    Notification _notification;
    bool _isHalted = false;
    bool _hasEnded = false;
};

} // namespace vt
