#pragma once

#include <span>
#include <vector>

namespace vt {

class GlState;

struct QuadData;

/// A linked pair of shaders that draws the quads that it holds, each with one of the few pictures that the program
/// reads. Each picture is read from the texture unit that the program is pointed at for it.
class GlProgram {
public:
    /// Plain multiplies the bitmap by a colour. Shaped also rounds and smooths the outline and draws silhouettes.
    enum class Kind { Plain, Shaped };

    /// Holds up to `quads` at a time. Throws std::runtime_error with the driver's message. Leaves the program in use.
    GlProgram(GlState& state, Kind kind, int pictures, int quads);
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram();

    unsigned name() const { return _name; }

    /// Points the program at the units of its first pictures. The program must be in use.
    void readFrom(std::span<const int> units);

    int quadCapacity() const { return _quadCapacity; }
    /// Takes the quads that the next draw calls draw, numbered from 0, in place of those it held. There must be at
    /// least one, and no more than its capacity. The program must be in use.
    void hold(std::span<const QuadData> quads);

private:
    unsigned _name;
    int _quadCapacity;
    int _picturesLocation = -1;
    int _quadsLocation = -1;
    /// The unit of each picture.
    std::vector<int> _units;
};

} // namespace vt
