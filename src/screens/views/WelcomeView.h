#pragma once

#include "controls/widgets/HoverHint.h"
#include "screens/views/ScreenView.h"

namespace vt {

class MobileCTA;
class TextButton;
class TitleScene;
class WelcomeMediator;

/// The title screen: its scene, the buttons that sign in and play as a guest, and in a web page their hints and the
/// store panel. A player who is signed in already gets a single button.
class WelcomeView : public ScreenView {
public:
    static constexpr std::string_view MEDIATOR_NAME = "WelcomeView";

    void animateIn(double delay) override;
    double animateOut() override;
    void release() override;

protected:
    void initialize() override;
    void buildInterface() override;

private:
    template <class Kind>
    std::shared_ptr<TextButton> addButton(std::string title, double top);
    void buildStorePanel(unsigned availability);
    /// The buttons and the store panel, as far as there are any, from the top.
    std::vector<Node*> controls() const;

    std::shared_ptr<WelcomeMediator> _mediator;
    std::shared_ptr<TitleScene> _scene;
    std::shared_ptr<TextButton> _facebookButton;
    std::shared_ptr<TextButton> _guestButton;
    std::shared_ptr<MobileCTA> _appCTA;
    std::optional<HoverHint> _facebookHint;
    std::optional<HoverHint> _guestHint;
};

} // namespace vt
