#pragma once

namespace vt {

/// A linked pair of shaders that draws QuadVertex triangles.
class GlProgram {
public:
    /// Plain multiplies the bitmap by a colour. Shaped also rounds and smooths the outline and draws silhouettes.
    enum class Kind { Plain, Shaped };

    /// Throws std::runtime_error with the driver's message.
    explicit GlProgram(Kind kind);
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram();

    unsigned name() const { return _name; }

private:
    unsigned _name;
};

} // namespace vt
