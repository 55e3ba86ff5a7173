#pragma once

#include "platform/base/Geometry.h"

#include <array>
#include <bitset>
#include <functional>
#include <vector>

namespace vt {
class VTGameWorld;
} // namespace vt

namespace vt::test {

struct Cell {
    int column = 0;
    int row = 0;

    friend bool operator==(const Cell&, const Cell&) = default;
    friend Cell operator+(Cell a, Cell b) { return {a.column + b.column, a.row + b.row}; }
    friend Cell operator-(Cell a, Cell b) { return {a.column - b.column, a.row - b.row}; }
};

/// Some cells of a FloorGrid, a bit each.
class CellSet {
public:
    static constexpr int COLUMNS = 192;
    static constexpr int ROWS = 128;

    bool has(Cell cell) const { return isInside(cell) && _rows[cell.row][cell.column]; }
    void set(Cell cell, bool isIn = true);
    bool isEmpty() const;
    void forEach(const std::function<void(Cell)>& visit) const;

    CellSet shifted(Cell by) const;
    CellSet& operator&=(const CellSet& other);
    CellSet& operator|=(const CellSet& other);
    friend CellSet operator&(CellSet a, const CellSet& b) { return a &= b; }
    friend bool operator==(const CellSet&, const CellSet&) = default;

private:
    static bool isInside(Cell cell)
    {
        return cell.column >= 0 && cell.column < COLUMNS && cell.row >= 0 && cell.row < ROWS;
    }

    std::array<std::bitset<COLUMNS>, ROWS> _rows;
};

/// Where the heroine can stand, on a grid through her present position whose spacing is her stride in one step of time.
/// Holding the keys for a step therefore takes her exactly from one cell to the next.
class FloorGrid {
public:
    static constexpr double STEP_SECONDS = 1.0 / 30;

    /// Standing still first, then the straight moves, then the diagonal ones.
    static constexpr std::array<Cell, 9> MOVES{
        {{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}}};

    /// She keeps `clearance` from the walls and from what blocks.
    FloorGrid(const VTGameWorld& world, double clearance);

    /// The walls, and the props' blocking rectangles where they stand now.
    static std::vector<Rect> obstacles(const VTGameWorld& world);

    Cell start() const { return _start; }
    Point pointAt(Cell cell) const;
    void forEachCellIn(const Rect& area, const std::function<void(Cell)>& visit) const;

    const CellSet& freeCells() const { return _free; }
    bool allows(Cell from, Cell move) const;

    /// The cells themselves and all that are one move away.
    CellSet spread(const CellSet& cells) const;

    /// All that she could walk to if nobody stopped her.
    CellSet reachable() const;

private:
    Point _origin;
    Cell _start;
    CellSet _free;
    /// For each move, the cells that it can end in.
    std::array<CellSet, MOVES.size()> _arrivals;
};

} // namespace vt::test
