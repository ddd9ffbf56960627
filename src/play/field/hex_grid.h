#pragma once

#include <array>
#include <cstddef>
#include <vector>

/// A column and a row. Row 0 is at the roof.
struct Cell {
    int x = 0;
    int y = 0;

    bool operator==(const Cell&) const = default;
};

/// A few things, without an allocation.
template <class T, size_t kCapacity>
class SmallList {
public:
    void push_back(T item) { items[count++] = item; }

    size_t size() const { return count; }
    bool empty() const { return count == 0; }
    const T& operator[](size_t index) const { return items[index]; }
    const T* begin() const { return items.data(); }
    const T* end() const { return items.data() + count; }

private:
    std::array<T, kCapacity> items{};
    size_t count = 0;
};

/// The shape of the field: a honeycomb whose odd rows are shifted right by half a cell.
class HexGrid {
public:
    HexGrid() = default;

    HexGrid(int columns, int rows) : columns(columns), rows(rows) {
        for (int index = 0; index < columns * rows; ++index)
            cells.push_back({index % columns, index / columns});
    }

    bool Contains(Cell cell) const { return cell.x >= 0 && cell.x < columns && cell.y >= 0 && cell.y < rows; }

    /// Its place in `Cells`, and in a stage's layout.
    size_t IndexOf(Cell cell) const { return static_cast<size_t>(cell.y) * columns + cell.x; }

    /// Row by row from the roof, each from the left.
    const std::vector<Cell>& Cells() const { return cells; }

    static bool IsShifted(int row) { return row % 2 != 0; }

    // The single steps may lead out of the grid.
    static Cell Beside(Cell cell, bool right) { return {cell.x + (right ? 1 : -1), cell.y}; }
    static Cell Above(Cell cell, bool right) { return {Diagonal(cell, right), cell.y - 1}; }
    static Cell Below(Cell cell, bool right) { return {Diagonal(cell, right), cell.y + 1}; }

    /// Those inside the grid, in the order that every rule visits them in.
    SmallList<Cell, 6> Neighbours(Cell cell) const {
        SmallList<Cell, 6> inside;
        for (const Cell other : {Beside(cell, false), Beside(cell, true), Above(cell, false),
                                 Below(cell, false), Above(cell, true), Below(cell, true)}) {
            if (Contains(other))
                inside.push_back(other);
        }
        return inside;
    }

private:
    static int Diagonal(Cell cell, bool right) {
        return cell.x + (IsShifted(cell.y) ? 1 : 0) - (right ? 0 : 1);
    }

    int columns = 0;
    int rows = 0;
    std::vector<Cell> cells;
};
