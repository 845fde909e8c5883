/*
 * Scans the grid once from the bottom row up, turning each row's solid runs into new rectangles or
 * into growth of a rectangle whose top edge they continue.
 */
#include "platform/scene/detail/tiled_collider_merge.hpp"

#include <algorithm>
#include <utility>

#include "platform/system/assertion.hpp"

namespace ember::detail {

std::vector<CellRect> MergeSolidCells(int width, int height, const std::vector<char>& solid) {
    EMBER_ASSERT(width >= 0 && height >= 0 &&
                     solid.size() == static_cast<std::size_t>(width) * static_cast<std::size_t>(height),
                 "one solid flag per cell of a width x height grid");
    std::vector<CellRect> rects;
    // The rectangle whose run on the row below starts at x, or -1.
    std::vector<int> below(static_cast<std::size_t>(width), -1);
    std::vector<int> here(static_cast<std::size_t>(width), -1);
    for (int y = 0; y < height; ++y) {
        std::fill(here.begin(), here.end(), -1);
        const char* row = solid.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
        for (int x = 0; x < width;) {
            if (!row[x]) {
                ++x;
                continue;
            }
            int start = x;
            while (x < width && row[x]) ++x;
            int match = below[static_cast<std::size_t>(start)];
            // Both start and width must match, or the result would stop being a rectangle. With
            // "###" at the bottom and "#.." above it, the upper run finds rectangle 0 at column 0,
            // but 3 is not 1, so it opens rectangle 1.
            if (match >= 0 && rects[static_cast<std::size_t>(match)].width == x - start) {
                ++rects[static_cast<std::size_t>(match)].height;
            } else {
                match = static_cast<int>(rects.size());
                rects.push_back({start, y, x - start, 1});
            }
            here[static_cast<std::size_t>(start)] = match;
        }
        // The old row's indices land in here and are wiped when the next row begins.
        std::swap(below, here);
    }
    return rects;
}

}  // namespace ember::detail
