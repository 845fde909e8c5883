#pragma once
#include <vector>

namespace ember::detail {

/// A rectangle of cells: its bottom-left cell (x right, y up) and its size in cells.
struct CellRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const CellRect&, const CellRect&) = default;
};

/// Covers the solid cells of a width x height grid (`solid[y * width + x]`, y up) with few
/// rectangles that never overlap: each row's solid cells become runs as long as they go, then a
/// run exactly as wide as the one on the row below, and starting where it does, joins its
/// rectangle. A floor is one rectangle, an L two; a checkerboard stays one per cell. Rectangles
/// come out ordered by their bottom row, then by x.
std::vector<CellRect> MergeSolidCells(int width, int height, const std::vector<char>& solid);

}  // namespace ember::detail
