#pragma once

#include <array>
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
    /// The texture units that the renderer draws from, so that the pictures of a frame can stay bound for the next: as
    /// many as every OpenGL ES 3.0 context has. A program reads only a few of them at a time, and may be pointed at
    /// any of them.
    static constexpr int UNITS = 32;

    void useProgram(unsigned name);
    /// Binds the texture to the unit, making that unit the active one if it has to.
    void bindTexture(int unit, unsigned name);
    /// Binds the texture to the active unit.
    void bindTexture(unsigned name);
    /// Makes the unit the one that texture calls act on.
    void activateUnit(int unit);
    int activeUnit() const { return _activeUnit; }
    /// None when it is not known.
    std::optional<unsigned> boundTexture(int unit) const { return _textures.at(unit); }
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
    std::array<std::optional<unsigned>, UNITS> _textures{};
    int _activeUnit = 0;
    bool _isActiveUnitKnown = false;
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
