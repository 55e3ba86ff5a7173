#pragma once

#include "core/commands/VTCommand.h"
#include "core/model/Spritesheet.h"

namespace vt {

/// Loads all atlas descriptions of one sheet at the same time. One that fails is logged and leaves its slot empty.
class LoadSpritesheetData : public VTCommand {
public:
    LoadSpritesheetData(std::shared_ptr<Spritesheet> sheet, double stepValue);

    void execute(const Notification& notification) override;

private:
    void receive(std::size_t slot, const std::string& text);
    void fail(const std::string& error);
    void settle();

    std::shared_ptr<Spritesheet> _sheet;
    double _stepValue;
    std::size_t _settledCount = 0;
};

} // namespace vt
