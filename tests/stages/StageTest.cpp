/*
 * Puts a stage into play and acts on its script without the walking. begin() runs the stage and
 * then records each response's text; hand() changes the held item through notifications, and
 * offer() hands the item and the prop straight to the script by their indices. The checks compare
 * the live world with the level data, which dataOf() finds at the index that the prop has in the
 * world. begin() must come first, since the rest read the running world.
 */
#include "stages/StageTest.h"

#include "platform/base/Strings.h"

namespace vt::test {

namespace {

constexpr std::string_view PICKUP_PLACEHOLDER = "{pickup}";

} // namespace

Autopilot& StageTest::begin(const StageChoice& choice)
{
    // What is left of an earlier stage goes first. The new subscription starts only after play()
    // returns, so the list holds nothing from the loading.
    _orla.reset();
    _listening = {};
    _responses.clear();
    host.http().serve("/collect", "");
    play(choice);
    _listening = facade().observe(GameNotifications::SHOW_SIMPLE_RESPONSE, [this](const Notification& sent) {
        const std::string& text = _responses.emplace_back(sent.body(GameNotifications::SHOW_SIMPLE_RESPONSE));
        EXPECT_FALSE(text.empty()) << "a response has no text";
        EXPECT_FALSE(contains(text, PICKUP_PLACEHOLDER)) << text;
    });
    return _orla.emplace(host, [this] { tick(); });
}

void StageTest::hand(std::string_view item)
{
    // Covers an empty hand asked to stay empty as well, and then nothing is sent.
    if (heldItem() == item)
        return;
    facade().sendNotification(GameNotifications::SET_ASIDE_HELD_PICKUP, {});
    facade().sendNotification(GameNotifications::RECEIVE_ITEM, std::string(item));
    if (heldItem() != item)
        throw std::logic_error("the stage has no " + std::string(item));
}

void StageTest::offer(std::string_view item, std::string_view propName)
{
    hand(item);
    // The script is called directly, so neither her position nor the prop's trigger is consulted.
    // The cast is needed because world() gives read access only.
    const_cast<StageLogic&>(world().script()).handleInteraction(indexOf(propName), world().hand().heldIndex());
}

void StageTest::expectRefusals(const std::vector<Refusal>& refusals)
{
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.prop + " is offered '" + refusal.item + "'");
        const std::size_t earlier = _responses.size();
        const Trigger trigger = prop(refusal.prop).interactionTrigger();

        offer(refusal.item, refusal.prop);

        // With two texts before the offer, an expected answer makes it 3 - 2 = 1; an empty
        // response demands silence.
        EXPECT_EQ(_responses.size() - earlier, refusal.response.empty() ? 0U : 1U);
        if (!refusal.response.empty()) {
            EXPECT_TRUE(lastSaid(refusal.response));
        }
        EXPECT_EQ(heldItem(), refusal.item);
        EXPECT_EQ(prop(refusal.prop).interactionTrigger(), trigger);
    }
}

testing::AssertionResult StageTest::lastSaid(std::string_view id) const
{
    const std::string pattern = response(id);
    const std::string said = _responses.empty() ? "nothing" : _responses.back();
    const std::size_t gap = pattern.find(PICKUP_PLACEHOLDER);
    // The pickup's name may be anything between the fixed ends. For "Take {pickup}!" the gap is 5,
    // so the text must start with "Take " and end with what follows position 5 + 8, "!".
    const bool matches = gap == std::string::npos
                             ? said == pattern
                             : said.starts_with(pattern.substr(0, gap))
                                   && said.ends_with(pattern.substr(gap + PICKUP_PLACEHOLDER.size()));
    return testing::AssertionResult(matches) << "expected " << id << ", and heard: " << said;
}

bool StageTest::blocksItsFirstPlace(std::string_view propName) const
{
    const PropData& data = dataOf(propName);
    // Measured from the anchor in the level data, so the place stays the same after the prop has
    // walked off. A prop without a blocking rectangle throws.
    return collisionMap().isBlocked(data.anchor + data.kind.blockingRect.value().centre());
}

Point StageTest::displacement(std::string_view propName) const
{
    return prop(propName).anchor() - dataOf(propName).anchor;
}

bool StageTest::isMover(std::string_view propName) const
{
    return world().actors().isMover(prop(propName));
}

const PropData& StageTest::dataOf(std::string_view propName) const
{
    return world().level().props.at(static_cast<std::size_t>(indexOf(propName)));
}

int StageTest::indexOf(std::string_view propName) const
{
    const PropList& props = world().actors().props();
    const Prop* wanted = &prop(propName);
    // Compared by address, because several props may share a name and prop() has already chosen
    // among them.
    const auto found = std::find_if(props.begin(), props.end(), [&](const auto& each) { return each.get() == wanted; });
    return static_cast<int>(found - props.begin());
}

} // namespace vt::test
