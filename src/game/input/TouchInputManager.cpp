/*
 * Lets a finger steer from wherever it comes down, and counts a touch with few moves as a tap. The
 * pictures of the ring and the spot are drawn once and join the scene while a touch lasts.
 * _touchDown holds the starting point, and while it is empty moves and endings are ignored.
 */
#include "game/input/TouchInputManager.h"

#include "platform/base/Numbers.h"

#include <algorithm>

namespace vt {

namespace {

// Pixels, doubled on any enlarged screen.
constexpr double JOYSTICK_RADIUS = 60;
constexpr double GUIDE_THICKNESS = 8;
constexpr double SPOT_RADIUS = 37.5;

constexpr double GUIDE_ALPHA = 0.5;
/// The share of its radius to which the spot is solid.
constexpr double SPOT_CORE = 0.25;

/// Right of this, the top edge of the screen belongs to the host's buttons.
constexpr double BUTTON_STRIP_LEFT = 300;
constexpr int MOST_MOVES_IN_A_TAP = 3;

/// A square picture whose pixels depend only on their distance from its centre.
template <class PixelAt>
std::shared_ptr<Image> makeRoundImage(double radius, PixelAt pixelAt)
{
    const int side = truncate(2 * radius);
    return make<Image>(Texture(Bitmap::generate(side, side, [&](int x, int y) {
        // Half a pixel is added to measure from the pixel's centre: for radius 60, column 0 lies
        // at -59.5 and column 119 at 59.5.
        return pixelAt(Point{x + 0.5 - radius, y + 0.5 - radius}.length());
    })));
}

std::shared_ptr<Image> makeGuide(double radius, double thickness)
{
    return makeRoundImage(radius, [=](double distance) {
        // The distance to the nearer edge of the band, negative outside it. Adding 0.5 softens the
        // edge over one pixel: with radius 60 and thickness 8, alpha is 0.5 at distance 56 and
        // 0.25 at 60.
        const double inside = std::min(radius - distance, distance - (radius - thickness));
        return Pixel::of(0x000000, GUIDE_ALPHA * std::clamp(inside + 0.5, 0.0, 1.0));
    });
}

std::shared_ptr<Image> makeSpot(double radius)
{
    return makeRoundImage(radius, [=](double distance) {
        // Clamped to 1 up to a quarter of the radius, then falls evenly to 0 at the rim; halfway
        // out it is 0.5 / 0.75, or about 0.67.
        return Pixel::of(0xFFFFFF, std::clamp((1 - distance / radius) / (1 - SPOT_CORE), 0.0, 1.0));
    });
}

void centreOn(Image& image, Point centre)
{
    image.setPosition(centre - image.localBounds().centre());
}

} // namespace

TouchInputManager::TouchInputManager(Scene& scene, double appScale)
    : _scene(scene)
{
    const double size = appScale > 1 ? 2 : 1;
    _joystick.radius = JOYSTICK_RADIUS * size;
    _guide = makeGuide(_joystick.radius, GUIDE_THICKNESS * size);
    _spot = makeSpot(SPOT_RADIUS * size);
}

void TouchInputManager::pause()
{
    _listener.cancel();
    // The end of the current touch will no longer be heard, so the movement has to stop here.
    endJoystick();
}

void TouchInputManager::unpause()
{
    _listener = _scene.listen(TouchEvent::TOUCH, [this](const TouchEvent& touch) { handleTouch(touch); });
}

void TouchInputManager::handleTouch(const TouchEvent& touch)
{
    if (touch.phase() == TouchEvent::Phase::Began) {
        beginJoystick(touch.position());
    } else if (_touchDown && touch.phase() == TouchEvent::Phase::Moved) {
        steer(touch.position() - *_touchDown);
        ++_moveCount;
    } else if (_touchDown) {
        // Three moves still make a tap and four don't; how long the finger stayed down plays no
        // part. An earlier tap that has not been taken yet is kept.
        _isActionFresh = _isActionFresh || _moveCount <= MOST_MOVES_IN_A_TAP;
        endJoystick();
    }
}

void TouchInputManager::beginJoystick(Point position)
{
    // Returning with _touchDown empty makes the rest of this touch go unheeded.
    if (position.x >= BUTTON_STRIP_LEFT && position.y <= _joystick.radius)
        return;
    _touchDown = position;
    _moveCount = 0;
    _scene.addChild(_spot);
    _scene.addChild(_guide);
    // Must come before steer(), which places the spot from the ring's centre.
    centreOn(*_guide, position);
    steer({});
}

void TouchInputManager::steer(Point offset)
{
    _movement = _joystick.vectorAt(offset);
    centreOn(*_spot, _guide->bounds().centre() + _joystick.spotAt(offset));
}

void TouchInputManager::endJoystick()
{
    // The members still own both images, so the next touch can show them again.
    _guide->removeFromParent();
    _spot->removeFromParent();
    _movement = {};
    _touchDown.reset();
}

} // namespace vt
