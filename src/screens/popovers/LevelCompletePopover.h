#pragma once

#include "controls/buttons/FooterButton.h"
#include "controls/buttons/TextButton.h"
#include "controls/widgets/HoverHint.h"
#include "screens/popovers/LevelCompleteMediator.h"
#include "screens/popovers/VTPopoverView.h"

namespace vt {

/// The trophy and the time of a finished stage, and the ways on from it. A guest's layout has a sign-in button, and
/// morphs into the wider one of a signed-in player when that is used.
class LevelCompletePopover : public VTPopoverView {
public:
    static constexpr std::string_view MEDIATOR_NAME = "LevelCompletePopover";

    /// Compares this time with the best one before it, unless that is 0.
    void showScoreDifference(int lastScore, int thisScore);
    void facebookConnected();

    void release() override;

protected:
    void initialize() override;
    void buildInterface() override;

private:
    void buildResult();
    void buildSignInButton();
    void buildFooter();
    std::shared_ptr<FooterButton> addFooterButton(std::string title, std::string_view icon, double x,
                                                  std::function<void()> action);
    void fitToPanel();

    std::shared_ptr<LevelCompleteMediator> _mediator;
    /// What stays in the middle as the panel grows.
    std::vector<NodePtr> _centred;
    std::shared_ptr<TextField> _comparisonLabel;
    std::shared_ptr<TextButton> _facebookButton;
    std::optional<HoverHint> _facebookHint;
    std::shared_ptr<TextButton> _continueButton;
    BitmapPtr _footerSkin;
    std::shared_ptr<VTUI> _footer;
    std::shared_ptr<FooterButton> _shareButton;
};

} // namespace vt
