/*
 * Shows the logos, sets off start-up after a delay and keeps a bar in step with the reports that
 * come back through the mediator. Each step is opened by setCurrentStepValue() and filled by
 * setCurrentStepProgress(). The weights are added up as they come, so they have to be in the unit
 * that setPercent() expects.
 */
#include "screens/views/PreloaderView.h"

#include "controls/style/Art.h"
#include "controls/widgets/ProgressBar.h"
#include "core/assets/Loading.h"
#include "kelp/Log.h"
#include "screens/views/PreloaderMediator.h"

#include <cmath>

namespace vt {

namespace {

/// Below the top of the centre frame. The logos start close together, and part to make room for the bar.
constexpr double MAIN_LOGO_START = 193;
constexpr double MAIN_LOGO_REST = 177;
constexpr double BOTTOM_LOGOS_START = 327;
constexpr double BOTTOM_LOGOS_REST = 387;
constexpr double PRELOADER_BAR_TOP = 308;

constexpr double PRELOADER_EXIT_Y = 78;
constexpr double PRELOADER_MOVE_TIME = 0.3;
// Counted from the building of the interface, and longer than the move of 0.3.
constexpr double INITIALIZATION_DELAY = 1;

} // namespace

void PreloaderView::initialize()
{
    ScreenView::initialize();
    _mediator = bindMediator<PreloaderMediator>(MEDIATOR_NAME);
}

void PreloaderView::buildInterface()
{
    ScreenView::buildInterface();
    _mainLogo = addChild(Art::picture(Loading::MAIN_LOGO));
    _bottomLogos = addChild(Art::picture(Loading::BOTTOM_LOGOS));
    _progressBar = addChild(make<ProgressBar>());
    _progressBar->setAlpha(0);

    placeInFrame(*_mainLogo, MAIN_LOGO_START);
    placeInFrame(*_bottomLogos, BOTTOM_LOGOS_START);
    placeInFrame(*_progressBar, PRELOADER_BAR_TOP);

    _tweens.delayedCall(INITIALIZATION_DELAY, [this] { _mediator->beginInitialization(); });
}

// The delay is ignored, so the logos part at once.
void PreloaderView::animateIn(double)
{
    _tweens.tween(*_mainLogo, PRELOADER_MOVE_TIME).to(Y, centreFrame().y + scaled(MAIN_LOGO_REST));
    _tweens.tween(*_bottomLogos, PRELOADER_MOVE_TIME).to(Y, centreFrame().y + scaled(BOTTOM_LOGOS_REST));
    _tweens.tween(*_progressBar, PRELOADER_MOVE_TIME).to(ALPHA, 1);
}

double PreloaderView::animateOut()
{
    _tweens.tween(*this, PRELOADER_MOVE_TIME).to(Y, PRELOADER_EXIT_Y).to(ALPHA, 0);
    // Zero lets the next screen enter while this one is still fading.
    return 0;
}

void PreloaderView::showMessage(const std::string& text)
{
    Log::info("Load message: " + text, this);
}

void PreloaderView::setCurrentStepValue(double weight)
{
    // Counts the step before as finished, whatever it last reported, and makes the new weight
    // current. With weights 20 and then 30, the second call leaves a progress of 20 and a step of
    // 30, and a report of 0.5 then gives 20 + 15 = 35.
    _progress += std::exchange(_currentStep, weight);
    _progressBar->setPercent(_progress);
}

void PreloaderView::setCurrentStepProgress(double fraction)
{
    // A fraction that is not a number, such as zero divided by zero, counts as no progress instead
    // of spreading into the bar's value.
    _progressBar->setPercent(_progress + _currentStep * (std::isnan(fraction) ? 0 : fraction));
}

void PreloaderView::initializationComplete()
{
    _mediator->startBackgroundAnimation();
}

void PreloaderView::release()
{
    ScreenView::release();
    retireMediator(*_mediator);
}

} // namespace vt
