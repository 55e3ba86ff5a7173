#pragma once

#include "game/actors/PatrollingProp.h"
#include "game/actors/Pickup.h"
#include "game/actors/ProjectileProp.h"
#include "game/script/Direction.h"
#include "game/script/StageLogicMediator.h"
#include "platform/load/ClassRegistry.h"

namespace vt {

/// The base of a stage's script. The world makes the script that the level names once the props exist, and calls its
/// hooks; the script acts on the actors directly and asks its mediator for everything else.
///
/// Timed work is of two kinds. A pause holds the timelines that come from timeline() and direct(), and lets what is
/// scheduled on `_loose` run on. Releasing the script cancels both.
class StageLogic : public Object {
public:
    /// The hooks' index for an empty hand.
    static constexpr int NO_PICKUP = -1;

    /// The lists are the world's own, in the order of the level data. A constructor may look actors up and schedule
    /// calls, but `_mediator` is made after it.
    StageLogic(const PickupList& pickups, const PropList& props);

    /// Makes a script known under the name that levels give as their logic.
    template <class Script>
    static void registerScript(std::string_view name)
    {
        ClassRegistry::instance().add<Script, StageLogic, const PickupList&, const PropList&>(name);
    }

    /// Throws DataError for a name under which no script is known.
    static std::shared_ptr<StageLogic> create(std::string_view name, const PickupList& pickups, const PropList& props);

    void release();

    /// The action key or a tap, next to a prop.
    virtual void handleInteraction(int propIndex, int pickupIndex);
    /// She has come near a prop that speaks for itself. The position comes when it has a use for what she holds.
    virtual void handleProximity(const std::string& interactionId, const Pickup* pickup,
                                 std::optional<Point> playerPosition);
    /// The projectile has reached the brother, whether or not it knocked him over. It is taken away afterwards.
    virtual void handleProjectileCollision(PatrollingProp& patrol, ProjectileProp& projectile);
    /// She has picked it up by herself.
    virtual void handlePickup(int pickupIndex);

    void activateTutorial();
    void pauseLogic();
    void unpauseLogic();

    /// The last match in level order, or none.
    Prop* getPropByLinkage(std::string_view linkage) const;
    Pickup* getPickupByLinkage(std::string_view linkage) const;

    /// The highest step of the tutorial shown so far.
    int tutorialStep = 0;

protected:
    void construct() override;

    Prop* getPropByInteractionId(std::string_view id) const;
    /// From the last in level order to the first.
    std::vector<Prop*> getPropListByInteractionId(std::string_view id) const;

    /// For props without which the stage cannot be played: these throw DataError when the last match is missing or
    /// is no T.
    template <class T = Prop>
    T& propWithId(std::string_view id) const
    {
        return required(dynamic_cast<T*>(getPropByInteractionId(id)), id);
    }

    template <class T = Prop>
    T& propWithLinkage(std::string_view linkage) const
    {
        return required(dynamic_cast<T*>(getPropByLinkage(linkage)), linkage);
    }

    /// What the hooks' indices stand for; none for NO_PICKUP.
    Prop& propAt(int index) const;
    Pickup* pickupAt(int index) const;

    /// A new timeline that pauses hold.
    Timeline timeline();

    /// Makes the actor a mover and starts its directions, on a new timeline or on one that several actors share.
    Direction direct(Prop& actor) { return direct(actor, timeline()); }
    Direction direct(Prop& actor, const Timeline& timeline);

    void refreshBounds() { _mediator->refreshBounds(_props); }

    const PickupList& _pickups;
    const PropList& _props;
    std::shared_ptr<StageLogicMediator> _mediator;
    TweenScope _loose;
    bool _tutorialActive = false;

private:
    template <class T>
    static T& required(T* prop, std::string_view name)
    {
        if (!prop)
            throwMissingProp(name);
        return *prop;
    }

    [[noreturn]] static void throwMissingProp(std::string_view name);

    TweenScope _registered;
    std::vector<AnimationHandle> _activeTimelines;
    bool _isPaused = false;
};

} // namespace vt
