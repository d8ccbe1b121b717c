// A cell of the board (column 0 at the left, row 0 at the bottom) and a value for each cell.
#pragma once

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

#include "Classes/game/Codes.h"
#include "engine/core/Random.h"

struct Cell {
    int col = 0;
    int row = 0;

    constexpr Cell operator+(Cell step) const { return {col + step.col, row + step.row}; }
    constexpr Cell operator-(Cell step) const { return {col - step.col, row - step.row}; }
    constexpr Cell operator*(int times) const { return {col * times, row * times}; }
    bool operator==(const Cell&) const = default;

    constexpr bool isWithin(int cols, int rows) const {
        return col >= 0 && col < cols && row >= 0 && row < rows;
    }
};

inline constexpr Cell kNoCell{-1, -1};
inline constexpr Cell kRight{1, 0}, kLeft{-1, 0}, kUp{0, 1}, kDown{0, -1};
inline constexpr std::array kSides{kRight, kLeft, kUp, kDown};

// The larger of the column and the row difference.
inline int ringDistance(Cell a, Cell b) {
    return std::max(std::abs(a.col - b.col), std::abs(a.row - b.row));
}

// Takes a random cell out of a list that isn't empty.
inline Cell takeRandom(std::vector<Cell>& cells) {
    const auto picked = cells.begin() + engine::randomBelow(static_cast<int>(cells.size()));
    const Cell cell = *picked;
    cells.erase(picked);
    return cell;
}

// A cell outside the grid reads as the initial value, and what is written to it is forgotten.
template <class T>
class Grid {
public:
    explicit Grid(T initial = {}) : m_initial(initial), m_outside(initial) { reset(); }

    void reset() { m_values.fill(m_initial); }

    const T& operator[](Cell cell) const { return holds(cell) ? m_values[index(cell)] : m_initial; }
    T& operator[](Cell cell) {
        return holds(cell) ? m_values[index(cell)] : (m_outside = m_initial);
    }

private:
    static bool holds(Cell cell) { return cell.isWithin(kMaxCols, kMaxRows); }
    static int index(Cell cell) { return cell.col * kMaxRows + cell.row; }

    std::array<T, kMaxCols * kMaxRows> m_values;
    T m_initial;
    T m_outside;
};
