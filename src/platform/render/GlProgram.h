#pragma once

namespace vt {

class GlState;

/// A linked pair of shaders that draws QuadVertex triangles, each quad with one of the few pictures that the program
/// reads, the first from texture unit 0, the next from unit 1.
class GlProgram {
public:
    /// Plain multiplies the bitmap by a colour. Shaped also rounds and smooths the outline and draws silhouettes.
    enum class Kind { Plain, Shaped };

    /// Throws std::runtime_error with the driver's message. Leaves the program in use.
    GlProgram(GlState& state, Kind kind, int pictures);
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram();

    unsigned name() const { return _name; }

private:
    unsigned _name;
};

} // namespace vt
