#pragma once

#include "platform/mvc/Command.h"

namespace vt {

class SequenceCommand;

/// A command that can also run as a step of a sequence, to which it reports once, with success or failure. A step that
/// waits keeps itself alive by capturing `shared(*this)`, and with that its sequence.
class SequencableCommand : public Command {
public:
    void execute(const Notification&) override { }

    /// Asked by a sequence that halts; true means that the step counts as stopped.
    virtual bool cancel() { return false; }

protected:
    /// The sequence that is running this step, or none. It stays alive after the report only if something else keeps
    /// it.
    std::shared_ptr<SequenceCommand> owner() const { return _owner.lock(); }
    bool hasOwner() const { return !_owner.expired(); }

    /// False when there is no sequence to take the report. Only a step's first report counts.
    bool notifyOwner(bool success = true);

private:
    friend class SequenceCommand;

    std::weak_ptr<SequenceCommand> _owner;
    /// Holds the sequence from this step's start until its report.
    std::shared_ptr<SequenceCommand> _awaitedBy;
};

} // namespace vt
