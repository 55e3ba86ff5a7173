#pragma once

#include "game/VTGameUI.h"

namespace vt {

/// The top-left corner of the HUD: what the heroine holds, and beside it what the next action would bring her instead.
class HeldItemIndicator : public VTGameUI {
public:
    /// What was held before goes into the swap slot, since it now lies where this one lay. Empty for an empty hand.
    void setMainIcon(const std::string& linkage);
    /// Shows faintly, in an empty hand, what she could pick up.
    void setHintIcon(const std::string& linkage);
    /// Hides the slot for no linkage, and for the one that she holds.
    void setSwapIcon(const std::string& linkage);

    bool holdingItem() const { return !_mainLinkage.empty(); }

    /// What the slots show, hints aside; empty for nothing.
    const std::string& mainLinkage() const { return _mainLinkage; }
    const std::string& swapLinkage() const { return _swapLinkage; }

protected:
    void buildInterface() override;

private:
    void showInMainSlot(const std::string& linkage, double alpha);
    void showInSwapSlot(const std::string& linkage);

    std::string _mainLinkage;
    std::string _swapLinkage;
    std::shared_ptr<Image> _holder;
    std::shared_ptr<Image> _swapHolder;
    std::shared_ptr<Image> _mainIcon;
    std::shared_ptr<Image> _swapIcon;
};

} // namespace vt
