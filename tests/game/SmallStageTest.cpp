/*
 * Builds the little stages that the game tests play and supplies the shared steps for loading and
 * steering them. Level data is made by filling one level template per stage and adding a fixed
 * list of prop and pickup kinds; the result is handed to the application before the module is
 * hosted. The probe script stands in for a stage's logic and records each hook it receives as a
 * line of text for the tests to compare.
 */
#include "game/SmallStageTest.h"

#include "platform/base/Strings.h"

namespace vt::test {

namespace {

// She starts at (600, 600), and the finish area spans x 100 to 200 and y 500 to 700, so walking
// straight left completes the stage.
constexpr const char* SMALL_LEVEL = R"(
<level id="{id}" logic="{logic}" prerender="TeaShop1Background" url="assets/backgrounds/TeaShop1" w="1350" h="1050"
       scroll_min="-195" scroll_max="260" scroll_max_y="100" scrollable_w="1280" start_x="600" start_y="600"
       end_area="100,500,100,200" distraction_anim="drink_front">
  <walls>{walls}</walls> <pickups>{pickups}</pickups> <props>{props}</props>
</level>)";

// Some kinds are listed here without a picture or sheet to go with them, such as PropUndrawn and
// NobodySpritesheet. They pass the lookup of their entry, and loading then fails at the picture.
constexpr const char* SMALL_KINDS = R"(
<props_data>
  <prop linkage="PropTable" display_name="Table" blocking_rect="-50,-60,100,60"/>
  <prop linkage="PropEmpty"/>
  <prop linkage="PropUndrawn"/>
  <prop linkage="PropUnderwearProjectile" is_projectile="y"/>
  <prop linkage="PropMarbleTrap" is_projectile="y"/>
  <prop linkage="AnselmSpritesheet"><animation id="walk_side" offset="0,24"/></prop>
  <prop linkage="CorbinSpritesheet"><animation id="walk_side" offset="0,24"/></prop>
  <prop linkage="NobodySpritesheet"><animation id="walk_side"/></prop>
  <prop linkage="Customer1Spritesheet" display_name="Customer" blocking_rect="-25,-40,50,40">
    <animation id="idle_side" offset="0,24"/>
  </prop>
</props_data>
<pickups_data>
  <pickup linkage="PickupMop" display_name="Mop" article="a "/>
  <pickup linkage="PickupReceipt" display_name="Receipt" article="the "/>
  <pickup linkage="PickupChamomile" display_name="Chamomile" article="some "/>
</pickups_data>)";

} // namespace

void ProbeScript::handleInteraction(int propIndex, int pickupIndex)
{
    // The pickup is null when she uses the prop with empty hands, which is recorded as "nothing".
    const Pickup* held = pickupAt(pickupIndex);
    hooks.push_back("use " + (held ? held->linkage() : "nothing") + " on " + propAt(propIndex).linkage());
}

void ProbeScript::handleProximity(const std::string& interactionId, const Pickup* pickup, std::optional<Point> position)
{
    hooks.push_back("near " + interactionId + (pickup ? " with " + pickup->linkage() : "") + (position ? " here" : ""));
}

void ProbeScript::handleProjectileCollision(PatrollingProp& patrol, ProjectileProp& projectile)
{
    hooks.push_back(projectile.linkage() + " hit " + patrol.linkage());
}

void ProbeScript::handlePickup(int pickupIndex)
{
    hooks.push_back("took " + pickupAt(pickupIndex)->linkage());
}

std::string SmallStageTest::levelData(const std::vector<SmallStage>& stages)
{
    std::string levels;
    int id = 0;
    for (const SmallStage& stage : stages) {
        // Ids count from 0 in list order, so a stage's id is also the index by which tests load
        // it. Each placeholder occurs once in the template, so replacing the first occurrence is
        // enough.
        std::string level = replaceFirst(SMALL_LEVEL, "{id}", std::to_string(id++));
        level = replaceFirst(level, "{logic}", stage.logic);
        level = replaceFirst(level, "{walls}", stage.walls);
        level = replaceFirst(level, "{pickups}", stage.pickups);
        levels += replaceFirst(level, "{props}", stage.props);
    }
    return "<game><levels>" + levels + "</levels>" + SMALL_KINDS + "</game>";
}

void SmallStageTest::beginLoad(const std::vector<SmallStage>& stages, StageChoice choice)
{
    // The choice is taken by value because its level data is overwritten here, whatever the caller
    // had set.
    choice.levelData = levelData(stages);
    startApplication(choice);
    // The script has to be known before the module is hosted, since a level names its logic and
    // fails to load if no such script is registered.
    StageLogic::registerScript<ProbeScript>("Probe");
    hostModule();
}

void SmallStageTest::playStages(const std::vector<SmallStage>& stages, const StageChoice& choice)
{
    beginLoad(stages, choice);
    requireLoad();
    startPlay();
}

void SmallStageTest::walkUntil(Key key, const std::function<bool()>& condition)
{
    press(key);
    const bool arrived = advanceUntil(condition, 10);
    // The key is released before the result is judged, so it is not left held down when the walk
    // fails and the exception ends the test.
    release(key);
    if (!arrived)
        throw std::runtime_error("she never got there");
}

void SmallStageTest::walkIntoBrother()
{
    // The count is taken before the walk starts, so an earlier catch does not end it and a new one
    // is required.
    walkUntil(Key::Right, [this, before = timesCaught()] { return timesCaught() > before; });
}

ProbeScript& SmallStageTest::script()
{
    // The mediator is looked up on each call, so after a reload this returns the current stage's
    // script.
    return *facade().retrieveMediator(StageLogicMediator::MEDIATOR_NAME)->viewComponent<ProbeScript>();
}

} // namespace vt::test
