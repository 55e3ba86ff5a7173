#pragma once

#include "stages/VenueLogic.h"

namespace vt {

/// What the three stages of the Nightjar share: its staff, and a street door that she will not pass without her coat.
class NightjarLogic : public VenueLogic {
public:
    using VenueLogic::VenueLogic;

    void handleProximity(const std::string& interactionId, const Pickup* pickup,
                         std::optional<Point> playerPosition) override;

protected:
    static constexpr std::string_view DJ = "DJSpritesheet";
    static constexpr std::string_view SLEAZE = "SleazeSpritesheet";
    static constexpr std::string_view MINIBAR = "PropMinibar";
    static constexpr std::string_view COAT_CHECK = "PropCoatCheck";

    static constexpr std::string_view UPBEAT_RECORD = "PickupUpbeatRecord";
    static constexpr std::string_view DOWNTEMPO_RECORD = "PickupDowntempoRecord";
    static constexpr std::string_view FAVORITE_RECORD = "PickupFavoriteRecord";
    static constexpr std::string_view BEER = "PickupBeer";
    static constexpr std::string_view COAT_SLIP = "PickupCoatSlip";
    static constexpr std::string_view KARAOKE_SLIP = "PickupKaraokeSlip";

    /// Ends a stage's table of what the DJ takes with what he says to the rest.
    static void djDeclines(Answers& answers);

    void answerSleaze(const Pickup* held);
    void answerMinibar(const Pickup* held);
    void answerCoatCheck(const Pickup* held);

    /// He has been handed a beer.
    virtual void moveSleazeAway(AnimatedProp& sleaze) = 0;

    void playMusicOf(std::string_view record);
    /// For after a hand-over, which clears the help tab.
    void respondSoon(std::string_view response, const Pickup* pickup = nullptr);

private:
    void exchange(const Pickup* held, std::string_view item, std::string_view response);

    bool _hasCoat = false;
};

} // namespace vt
