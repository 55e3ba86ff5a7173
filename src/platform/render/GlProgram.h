#pragma once

#include <span>
#include <vector>

namespace vt {

class GlState;

/// A linked pair of shaders that draws QuadVertex triangles, each quad with one of the few pictures that the program
/// reads. Each picture is read from the texture unit that the program is pointed at for it.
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

    /// Points the program at the units of its first pictures. The program must be in use.
    void readFrom(std::span<const int> units);

private:
    unsigned _name;
    int _picturesLocation = -1;
    /// The unit of each picture.
    std::vector<int> _units;
};

} // namespace vt
