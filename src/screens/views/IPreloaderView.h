#pragma once

#include <string>

namespace vt {

/// What the preloader's mediator tells its screen about start-up.
class IPreloaderView {
public:
    virtual ~IPreloaderView() = default;

    virtual void showMessage(const std::string& text) = 0;
    /// A new step starts, which is worth this share of the whole.
    virtual void setCurrentStepValue(double weight) = 0;
    /// The step under way is this far done, from 0 to 1.
    virtual void setCurrentStepProgress(double fraction) = 0;
    virtual void initializationComplete() = 0;
};

} // namespace vt
