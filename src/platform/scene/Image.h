#pragma once

#include "platform/display/Node.h"
#include "platform/scene/Texture.h"

namespace vt {

/// Shows a texture at its own size. One without transparent pixels is drawn without blending.
class Image : public Node {
public:
    explicit Image(Texture texture = {});

    const Texture& texture() const { return _texture; }
    void setTexture(Texture texture) { _texture = std::move(texture); }

    void paintContent(const Painter& painter) const override;

protected:
    Rect contentBounds() const override { return {0, 0, _texture.width(), _texture.height()}; }

private:
    Texture _texture;
};

} // namespace vt
