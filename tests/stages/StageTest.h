#pragma once

#include "support/GameTest.h"
#include "walkthroughs/autopilot/Autopilot.h"

namespace vt::test {

/// One row of a script's answers: offering the item (empty for an empty hand) to the prop shows that response (empty
/// for none) and changes nothing.
struct Refusal {
    std::string prop;
    std::string item;
    std::string response;
};

/// A fixture for the stages' scripts, on the shipped level data. Whatever a test does, every response that comes up
/// must have a text, with no placeholder left in it.
class StageTest : public GameTest {
protected:
    /// Plays the stage, and hands over its heroine.
    Autopilot& begin(const StageChoice& choice);
    Autopilot& begin(int index) { return begin(StageChoice{.index = index}); }

    /// Shortcuts past the walking. hand() puts the item into her hand, or with no name empties it, and parks what was
    /// there. offer() does that and acts on the prop, named as for prop(), from wherever she stands.
    void hand(std::string_view item);
    void offer(std::string_view item, std::string_view propName);

    void expectRefusals(const std::vector<Refusal>& refusals);

    /// Whether the latest response is the text of that id, whichever pickup it names.
    testing::AssertionResult lastSaid(std::string_view id) const;
    /// The texts since the stage began.
    const std::vector<std::string>& responses() const { return _responses; }

    /// Whether the middle of the prop's footprint, as the level data gives it, is shut to her now.
    bool blocksItsFirstPlace(std::string_view propName) const;
    /// How far the prop is from where the level data puts it.
    Point displacement(std::string_view propName) const;
    bool isMover(std::string_view propName) const;

private:
    int indexOf(std::string_view propName) const;
    const PropData& dataOf(std::string_view propName) const;

    std::optional<Autopilot> _orla;
    std::vector<std::string> _responses;
    Subscription _listening;
};

} // namespace vt::test
