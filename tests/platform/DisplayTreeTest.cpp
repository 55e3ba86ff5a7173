/*
 * Builds small trees on and off the stage and checks who is told of an arrival, how long a removed
 * node lives, where children stand and what bounds they give. Time moves only when a test calls
 * tick() or advance(), so a test can look at a node between its removal and its release.
 */
#include "platform/display/Stage.h"
#include "platform/render/DrawList.h"
#include "platform/tween/TweenScope.h"
#include "support/RuntimeTest.h"

#include <gmock/gmock.h>

namespace vt::test {

namespace {

using testing::ElementsAre;

class DisplayTree : public RuntimeTest { };

// Writes down the order in which it is built and in which it and its child hear of the stage.
class WatchfulRoot : public Sprite {
public:
    std::vector<std::string> heard;

protected:
    void construct() override
    {
        heard.emplace_back(stage() ? "built on the stage" : "built off it");
        _subscriptions += listen(ADDED_TO_STAGE, [this] { heard.emplace_back("root added"); });
        const auto child = make<Sprite>();
        _subscriptions += child->listen(ADDED_TO_STAGE, [this] { heard.emplace_back("child added"); });
        addChild(child);
    }

private:
    Subscriptions _subscriptions;
};

} // namespace

TEST_F(DisplayTree, ARootHasItsStageWhileBuiltAndEveryNodeHearsOfItOnce)
{
    // The child is added while the root is still being built, and hears of the stage before the
    // root does. Neither hears twice.
    EXPECT_THAT(Stage::instance().makeRoot<WatchfulRoot>()->heard,
                ElementsAre("built on the stage", "child added", "root added"));
}

TEST_F(DisplayTree, ANodeThatRemovesItselfOnArrivalLivesToTheEndOfTheTick)
{
    auto branch = make<Sprite>();
    const auto leaf = branch->addChild(make<Shape>());
    int leafArrivals = 0;
    Subscriptions subscriptions;
    // A raw pointer, because a listener that owned its own node would keep it alive for good.
    subscriptions += branch->listen(Node::ADDED_TO_STAGE, [node = branch.get()] { node->removeFromParent(); });
    subscriptions += leaf->listen(Node::ADDED_TO_STAGE, [&] { ++leafArrivals; });

    // The branch is moved in and only a weak pointer kept, so the test does not prolong its life.
    // The leaf, held here, outlives it.
    const std::weak_ptr<Sprite> weak = Stage::instance().addChild(std::move(branch));
    // The branch left the stage before the leaf's turn came, so the leaf is told nothing.
    EXPECT_EQ(leafArrivals, 0);
    EXPECT_FALSE(weak.expired());

    tick();
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(leaf->parent(), nullptr);
}

TEST_F(DisplayTree, TheNodesThatAFrameDrewAreReadAgainOnlyWhileNoneHasDied)
{
    // The sanitizer fails the test at a read from a node whose memory has been freed. A weak pointer would keep it.
    Stage& stage = Stage::instance();
    const auto branch = stage.addChild(make<Sprite>());
    branch->addChild(make<Shape>());
    stage.flatten();
    stage.fetchDrawnNodes();

    const std::size_t living = Node::liveCount();
    branch->removeChildAt(0);
    tick();
    // Makes sure that the shape has really died. Otherwise the fetch below would prove nothing.
    ASSERT_EQ(Node::liveCount(), living - 1);
    stage.fetchDrawnNodes();
    // A frame drawn since holds only the living.
    stage.flatten();
    stage.fetchDrawnNodes();
}

TEST_F(DisplayTree, AChildHasOnePlaceInOneParent)
{
    const auto first = make<Sprite>();
    const auto second = first->addChild(make<Sprite>());
    const auto a = first->addChild(make<Shape>());
    // An index out of range is brought to the nearest end: -5 puts b first, and 99 then moves it
    // last.
    const auto b = first->addChildAt(make<Shape>(), -5);
    first->insertChild(first->children().front(), 99);
    EXPECT_THAT(first->children(), ElementsAre(second, a, b));

    second->addChild(a);
    first->sendChildToBack(*b);
    // Does nothing, as a is by now a child of second. first still contains it, since contains()
    // looks through all levels.
    first->removeChild(a);
    EXPECT_THAT(first->children(), ElementsAre(b, second));
    EXPECT_TRUE(first->contains(*a));
    // A node cannot go into its own descendant, which would close the tree into a ring.
    EXPECT_THROW(second->addChild(first), std::logic_error);
}

TEST_F(DisplayTree, BoundsFollowTransformsHiddenChildrenAndScrolling)
{
    const auto sprite = make<Sprite>();
    sprite->graphics().drawRect({0, 0, 100, 40}, Fill::solid(0));
    const auto hidden = sprite->addChild(make<Shape>());
    hidden->graphics().drawCircle({100, 20}, 20, Fill::solid(0));
    hidden->setVisible(false);
    sprite->setPosition(0.1, 7);
    // The hidden circle counts: it reaches from 80 to 120. The position's fraction must not show
    // in the width.
    EXPECT_EQ(sprite->width(), 120);

    sprite->setX(300);
    sprite->setScaleX(-1);
    // The width sets the size of the scale and keeps its sign: -1 becomes -2, and the sprite
    // reaches from 300 left to 60.
    sprite->setWidth(240);
    EXPECT_EQ(sprite->bounds(), (Rect{60, 7, 240, 40}));

    sprite->setScale(1);
    sprite->setScrollRect(Rect{0, 10, 50, 20});
    EXPECT_EQ(sprite->bounds(), (Rect{300, 7, 50, 20}));
    // Scrolling by 10 lifts the content, so the local origin lies at 7 - 10 = -3.
    EXPECT_EQ(hidden->localToGlobal({0, 0}), (Point{300, -3}));

    sprite->setRotation(90);
    // Turned by 90 degrees, the 20 of height point left from 300, and the 50 of width point down.
    EXPECT_NEAR(sprite->bounds().x, 280, 1e-9);
    EXPECT_NEAR(sprite->height(), 50, 1e-9);
}

TEST_F(DisplayTree, AFadeTakesOverFromAnAlphaTweenAndHidesAtZero)
{
    const auto node = make<Shape>();
    node->setShadow(DropShadow{});
    TweenScope tweens;
    tweens.tween(*node, 2).to(Node::ALPHA, 0.8).to(Node::SHADOW_ANGLE, 39);
    tweens.tween(*node, 0.5).to(Node::AUTO_ALPHA, 0).delay(0.1);
    // Both tweens are over by now. The longer one would have left alpha at 0.8, but it lost only
    // that property to the fade and still turned the shadow to 39.
    advance(2.1);

    EXPECT_EQ(node->alpha(), 0);
    EXPECT_FALSE(node->visible());
    EXPECT_EQ(node->shadow()->angle, 39);
}

} // namespace vt::test
