/*
 * Reads the live display tree and turns what a person could see or press into names, texts and
 * positions. The static queries walk the stage anew each time and keep nothing. The waiting
 * methods repeat such a query in waitUntil(), running one tick between tries, and pressAt() feeds
 * pointer input to the host's window. Time is the host's virtual clock, so a long wait costs only
 * the ticks it takes.
 */
#include "support/Player.h"

#include "core/VTApplication.h"
#include "kelp/controls/buttons/SimpleButton.h"
#include "kelp/core/ApplicationShell.h"
#include "platform/base/Strings.h"
#include "platform/display/Stage.h"

#include <algorithm>

namespace vt::test {

namespace {

// Counted in virtual time, not in real time.
constexpr double PATIENCE_MILLISECONDS = 30'000;

bool isShowing(const Node& node)
{
    return node.visible() && node.alpha() > 0;
}

template <class T>
void collectShowing(const Node& node, std::vector<const T*>& found)
{
    // A hidden node ends the walk for its whole branch, so whatever is found has only showing
    // ancestors.
    if (!isShowing(node))
        return;
    if (const auto* match = dynamic_cast<const T*>(&node))
        found.push_back(match);
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) {
        // The shell passes off its display layer's children as its own.
        for (const NodePtr& child : sprite->Sprite::children())
            collectShowing(*child, found);
    }
}

/// What is showing with its centre on the stage.
template <class T>
std::vector<const T*> onStage()
{
    const Stage& stage = Stage::instance();
    const Rect screen{0, 0, static_cast<double>(stage.stageWidth()), static_cast<double>(stage.stageHeight())};
    std::vector<const T*> found;
    collectShowing(stage, found);
    // Something half off the edge still counts while its centre is on the stage.
    std::erase_if(found, [&](const T* node) { return !screen.contains(node->globalBounds().centre()); });
    return found;
}

std::string nameOf(const SimpleButton& button)
{
    if (!button.title().empty())
        return button.title();
    return button.id().empty() ? button.className() : button.id();
}

// The member pointer chooses the layer, so screens and popovers share this code. Without an
// application the list is empty. Only visibility counts here, so a screen faded to alpha 0 is
// still listed.
std::vector<std::string> classesIn(std::shared_ptr<KelpUI> ApplicationShell::*layer)
{
    std::vector<std::string> names;
    if (const VTApplication* application = VTApplication::sharedApplication()) {
        for (const NodePtr& child : (*application->shell.*layer)->children()) {
            if (child->visible())
                names.push_back(child->className());
        }
    }
    return names;
}

std::optional<Player::Button> pick(std::string_view name, int place)
{
    auto named = Player::buttons();
    std::erase_if(named, [&](const Player::Button& button) { return button.name != name; });
    // With three matches, place -1 gives 3 - 1 = 2, the rightmost. Place -4 gives -1, which
    // becomes a huge unsigned index, so one comparison turns away both ends.
    const auto index = static_cast<std::size_t>(place < 0 ? std::ssize(named) + place : place);
    return index < named.size() ? std::optional(named[index]) : std::nullopt;
}

} // namespace

Player::Player(HeadlessHost& host, std::function<void()> tick)
    : _host(host)
    , _tick(std::move(tick))
{
}

std::vector<Player::Button> Player::buttons()
{
    std::vector<Button> found;
    for (const SimpleButton* button : onStage<SimpleButton>()) {
        const Point centre = button->globalBounds().centre();
        // A button that is covered, or whose centre belongs to another target, is left out, since
        // a press there would not reach it.
        if (Stage::instance().pointerTargetAt(centre) == button)
            found.push_back({nameOf(*button), centre});
    }
    // Being stable, the sort leaves buttons with equal x in the order of the tree walk, so `place`
    // means the same on every call.
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.centre.x < b.centre.x; });
    return found;
}

bool Player::canPress(std::string_view name)
{
    return pick(name, 0).has_value();
}

std::vector<std::string> Player::texts()
{
    std::vector<std::string> found;
    for (const TextField* field : onStage<TextField>()) {
        if (!field->text().empty())
            found.push_back(field->text());
    }
    return found;
}

bool Player::sees(std::string_view words)
{
    const auto all = texts();
    return std::any_of(all.begin(), all.end(), [&](const std::string& text) { return contains(text, words); });
}

const TextField* Player::label(std::string_view words)
{
    for (const TextField* field : onStage<TextField>()) {
        if (contains(field->text(), words))
            return field;
    }
    return nullptr;
}

std::vector<std::string> Player::screens()
{
    return classesIn(&ApplicationShell::displayLayer);
}

std::vector<std::string> Player::popovers()
{
    return classesIn(&ApplicationShell::popupLayer);
}

Point Player::find(std::string_view name, int place)
{
    std::optional<Button> seen;
    // Each try compares the button with the one from the try before. The first has nothing to
    // compare with and fails, so at least one tick passes, and a button that is sliding in fails
    // until its centre repeats exactly.
    const auto standsStill = [&] {
        const auto before = std::exchange(seen, pick(name, place));
        return seen && seen == before;
    };
    waitUntil(standsStill, name);
    return seen.value_or(Button()).centre;
}

void Player::pressAt(Point position)
{
    using Phase = PointerInput::Phase;
    const bool isTouch = _host.info().edition == Edition::Phone;
    // Each phase gets a tick of its own, so the application handles them in separate frames. A
    // finger has no hover, so on a phone the Move is left out.
    for (const Phase phase : {Phase::Move, Phase::Down, Phase::Up}) {
        if (isTouch && phase == Phase::Move)
            continue;
        _host.window().push(PointerInput{phase, position, isTouch});
        _tick();
    }
}

void Player::waitFor(std::string_view words)
{
    waitUntil([&] { return sees(words); }, words);
}

void Player::waitForScreen(std::string_view className)
{
    const auto isAlone = [&] {
        auto shown = screens();
        // The background shares the layer with the screens, so it must not count as a second one.
        std::erase(shown, "ApplicationBackground");
        return shown.size() == 1 && shown.front() == className && popovers().empty();
    };
    waitUntil(isAlone, className);
}

void Player::waitUntil(const std::function<bool()>& condition, std::string_view what)
{
    const double deadline = _host.clock().milliseconds() + PATIENCE_MILLISECONDS;
    // The condition is tried before the deadline, so one that already holds costs no tick. The
    // tick must move the host's clock on, or the deadline never comes.
    while (!condition()) {
        if (_host.clock().milliseconds() > deadline) {
            throw std::runtime_error("waited in vain for \"" + std::string(what) + "\" on " + join(screens(), ", ")
                                     + " under [" + join(popovers(), ", ") + "], which says: " + join(texts(), " | "));
        }
        _tick();
    }
}

} // namespace vt::test
