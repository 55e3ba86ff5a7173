#pragma once

#include "game/hud/TextFieldParams.h"
#include "platform/display/Sprite.h"

namespace vt {

class TextLayerMediator;

/// Holds the HUD's texts on phones and tablets, above the GPU scene and in its coordinates. Whoever asks for a field
/// keeps it in place from then on.
class TextLayer : public Sprite {
public:
    /// Later requests go unanswered.
    void release();

    std::shared_ptr<TextField> addNew(const TextFieldParams& params);

protected:
    void construct() override;

private:
    std::shared_ptr<TextLayerMediator> _mediator;
};

} // namespace vt
