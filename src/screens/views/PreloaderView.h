#pragma once

#include "screens/views/IPreloaderView.h"
#include "screens/views/ScreenView.h"

namespace vt {

class KelpBitmap;
class PreloaderMediator;
class ProgressBar;

/// The first screen on a phone: the logos, and a bar that follows start-up.
class PreloaderView : public ScreenView, public IPreloaderView {
public:
    static constexpr std::string_view MEDIATOR_NAME = "Preloader";

    void showMessage(const std::string& text) override;
    void setCurrentStepValue(double weight) override;
    void setCurrentStepProgress(double fraction) override;
    void initializationComplete() override;

    void animateIn(double delay) override;
    double animateOut() override;
    void release() override;

protected:
    void initialize() override;
    void buildInterface() override;

private:
    std::shared_ptr<PreloaderMediator> _mediator;
    /// The weights of the finished steps together, and that of the step under way.
    double _progress = 0;
    double _currentStep = 0;
    std::shared_ptr<KelpBitmap> _mainLogo;
    std::shared_ptr<KelpBitmap> _bottomLogos;
    std::shared_ptr<ProgressBar> _progressBar;
};

} // namespace vt
