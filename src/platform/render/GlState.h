#pragma once

#include <optional>

namespace vt {

/// A box of a framebuffer in pixels, counted from the bottom-left corner.
struct GlBox {
    int left = 0;
    int bottom = 0;
    int width = 0;
    int height = 0;

    friend bool operator==(const GlBox&, const GlBox&) = default;
};

/// The context's state as the renderer last set it, so that each batch sets only what differs from the batch before.
/// In the browser every call costs a crossing from WebAssembly into the page. All that sets this state goes through
/// here.
class GlState {
public:
    void useProgram(unsigned name);
    void bindTexture(unsigned name);
    void bindVertexArray(unsigned name);
    void bindArrayBuffer(unsigned name);
    /// Premultiplied alpha over what is there.
    void setBlending(bool isOn);
    /// None for no scissor test.
    void setScissor(const std::optional<GlBox>& box);
    void setViewport(const GlBox& box);
    void setClearAlpha(float alpha);

    /// A deleted texture is no longer bound, and its name may come back for a new one.
    void forgetTexture(unsigned name);

private:
    std::optional<unsigned> _program;
    std::optional<unsigned> _texture;
    std::optional<unsigned> _vertexArray;
    std::optional<unsigned> _arrayBuffer;
    std::optional<bool> _isBlending;
    bool _hasBlendFunction = false;
    std::optional<bool> _isScissoring;
    std::optional<GlBox> _scissor;
    std::optional<GlBox> _viewport;
    std::optional<float> _clearAlpha;
};

} // namespace vt
