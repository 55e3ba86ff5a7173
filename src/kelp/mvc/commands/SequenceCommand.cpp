#include "kelp/mvc/commands/SequenceCommand.h"

#include <algorithm>

namespace vt {

void SequenceCommand::execute(const Notification& notification)
{
    initialize(notification);
    _notification = notification;
    proceed();
}

void SequenceCommand::notifyComplete(bool)
{
    --_runningCount;
    ++_completeCount;
    proceed();
}

std::size_t SequenceCommand::addSubcommand(const std::shared_ptr<SequencableCommand>& command)
{
    command->_owner = shared(*this);
    _steps.push_back({command, command});
    return _steps.size() - 1;
}

void SequenceCommand::setMaxParallelCommands(std::size_t limit)
{
    _maxParallel = std::max<std::size_t>(limit, 1);
}

std::shared_ptr<SequencableCommand> SequenceCommand::getSubcommand(std::size_t index) const
{
    return index < _steps.size() ? _steps[index].command.lock() : nullptr;
}

void SequenceCommand::haltSequence()
{
    _isHalted = true;

    // The step that failed has made its report, so only the others are still awaited.
    _runningCount = 0;
    for (std::size_t index = _nextStep; index-- > 0;) {
        const auto step = _steps[index].command.lock();
        if (!step || !step->_awaitedBy)
            continue;
        if (step->cancel())
            step->_awaitedBy = nullptr;
        else
            ++_runningCount;
    }
    proceed();
}

void SequenceCommand::complete(bool success)
{
    notifyOwner(success);
}

void SequenceCommand::proceed()
{
    // A step may report from inside its execute(), which comes back here; the counts keep both loops in step.
    while (!_isHalted && _runningCount < _maxParallel && queuedCommands() > 0) {
        const auto step = std::move(_steps[_nextStep++].queued);
        ++_runningCount;
        step->_awaitedBy = shared(*this);
        step->execute(_notification);
    }
    if (_runningCount == 0 && !std::exchange(_hasEnded, true))
        complete(!_isHalted);
}

} // namespace vt
