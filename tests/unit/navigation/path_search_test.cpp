// Plans on small grids drawn as text: lengths, blocked ends, the agent's size and corner cutting.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/navigation/path_search.hpp"

namespace ember {
namespace {

// S marks the start, G the goal (both free), g a goal on a solid cell, '#' a solid cell; the top
// row comes first.
struct Drawing {
    PathGrid grid;
    GridCell start, goal;
};

// Turns a drawing into a grid with its start and goal. Text rows run downwards while grid rows
// count upwards from 0, so the row is flipped: in a drawing of four rows, an S at the start of the
// last line has row 3 and becomes cell (0, 0). A drawing the parser refuses fails the test through
// the error text.
Drawing Draw(const std::string& text) {
    Drawing d;
    std::string error;
    d.grid = PathGrid::FromText(text, &error);
    EXPECT_EQ(error, "");
    int row = 0, col = 0;
    const int height = d.grid.Height();
    for (char ch : text) {
        if (ch == '\n') {
            // Only a line that held cells counts as a row, so a blank line does not shift the
            // cells below it.
            if (col > 0) ++row;
            col = 0;
            continue;
        }
        if (ch == 'S') d.start = {col, height - 1 - row};
        if (ch == 'G' || ch == 'g') d.goal = {col, height - 1 - row};
        // The goal cell is made solid after parsing, once its position is known.
        if (ch == 'g') d.grid.SetSolid(d.goal, true);
        ++col;
    }
    return d;
}

// Walks the turning points step by step: every cell must take the box, and no diagonal step may
// pass a cell that does not. Returns the length walked.
float CheckedLength(const PathSearch& search, const std::vector<GridCell>& path) {
    // A path of a single cell has no legs and a length of 0.
    float length = 0;
    for (std::size_t i = 1; i < path.size(); ++i) {
        GridCell c = path[i - 1];
        // The difference of the two comparisons is the direction of the leg on this axis: -1, 0 or
        // 1.
        const int sx = (path[i].x > c.x) - (path[i].x < c.x);
        const int sy = (path[i].y > c.y) - (path[i].y < c.y);
        // The walk below relies on this: on a diagonal leg both distances must be equal for x and
        // y to arrive at the turning point on the same step.
        EXPECT_TRUE(sx == 0 || sy == 0 || std::abs(path[i].x - c.x) == std::abs(path[i].y - c.y))
            << "a leg that is neither straight nor diagonal";
        while (!(c == path[i])) {
            if (sx != 0 && sy != 0) {
                // Both cells beside a diagonal step must take the agent, not just one. Fits takes
                // only a cell and answers for the search's own grid and shape, so check a path
                // before using the same search for another query.
                EXPECT_TRUE(search.Fits({c.x + sx, c.y}) && search.Fits({c.x, c.y + sy}))
                    << "the step from (" << c.x << ", " << c.y << ") cuts a corner";
                length += 1.41421356f;
            } else {
                length += 1;
            }
            c = {c.x + sx, c.y + sy};
            EXPECT_TRUE(search.Fits(c)) << "(" << c.x << ", " << c.y << ") does not take the agent";
        }
    }
    return length;
}

TEST(PathSearchTest, ShortestPathsOnSmallGrids) {
    struct Case {
        const char* name;
        const char* grid;
        AgentShape shape;
        PathStatus status;
        float length;  // of the path found
    };
    const float d = 1.41421356f;
    // Lengths count 1 for a straight step and d for a diagonal one. In the first case S is (0, 0)
    // and G is (3, 2): two diagonal steps cover both rows and two columns, and one straight step
    // is left, 2 * d + 1. The shape's second number is the agent's height in cells: in the last
    // two cases an agent two cells high is stopped by an opening of one row and passes one of two.
    const Case cases[] = {
        {"open field: diagonal then straight", "......\n"
                                               "...G..\n"
                                               "......\n"
                                               "S.....\n",
         {}, PathStatus::Found, 2 * d + 1},
        {"wall with a gap below", "..#...\n"
                                       "..#...\n"
                                       "S.#.G.\n"
                                       "......\n"
                                       "###...\n",
         {}, PathStatus::Found, 2 + 2 * d},
        {"no path: the goal is walled in", "......\n"
                                           "...###\n"
                                           "S..#G#\n"
                                           "...###\n",
         {}, PathStatus::NoPath, 0},
        {"target deep inside a wall", "S.#######\n"
                                      "..###g###\n"
                                      "..#######\n",
         {}, PathStatus::GoalBlocked, 0},
        {"target just inside a wall: met beside it", "S...#\n"
                                                    "....g\n",
         {}, PathStatus::Found, 2 + d},
        {"agent taller than the gap", "..#...\n"
                                     "......\n"
                                     "S.#.G.\n"
                                     "..#...\n",
         {1, 2, 1}, PathStatus::NoPath, 0},
        {"agent as tall as the gap", ".......\n"
                                     ".......\n"
                                     "S..#.G.\n"
                                     "...#...\n",
         {1, 2, 1}, PathStatus::Found, 3 + 2 * d},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Drawing drawing = Draw(c.grid);
        PathSearch search;
        std::vector<GridCell> path;
        // The final 0 sets no limit on the search.
        const PathStatus status = search.Find(drawing.grid, {drawing.start, drawing.goal, PathMode::Flying, c.shape, 0}, path);
        EXPECT_EQ(status, c.status);
        if (status != PathStatus::Found) {
            EXPECT_TRUE(path.empty());
            continue;
        }
        ASSERT_FALSE(path.empty());
        EXPECT_EQ(path.front(), drawing.start);
        // The end is compared with the goal the search settled on, which can differ from the one
        // asked for. For the target just inside a wall, g is (4, 0) but the path ends beside it at
        // (3, 0), after two straight steps and one diagonal.
        EXPECT_EQ(path.back(), search.LastGoal());
        EXPECT_NEAR(CheckedLength(search, path), c.length, 1e-4f);
    }
}

TEST(PathSearchTest, ADiagonalPastACornerGoesRoundIt) {
    // The straight diagonal from S to G squeezes between two solid corners; the plan goes round.
    Drawing drawing = Draw(".#G\n"
                           "S#.\n"
                           "...\n");
    PathSearch search;
    std::vector<GridCell> path;
    ASSERT_EQ(search.Find(drawing.grid, {drawing.start, drawing.goal, PathMode::Flying, {}, 0}, path), PathStatus::Found);
    // The way round is down to the bottom row, two cells across and two up: 1 + 2 + 2 = 5.
    EXPECT_NEAR(CheckedLength(search, path), 5, 1e-4f);  // no diagonal step is free of corners
    // Here the diagonal is the only link between S and G, and there is no third row to go round
    // by, so refusing to cut corners leaves no path.
    Drawing pinch = Draw("#G\n"
                         "S#\n");
    EXPECT_EQ(search.Find(pinch.grid, {pinch.start, pinch.goal, PathMode::Flying, {}, 0}, path), PathStatus::NoPath);
}

TEST(PathSearchTest, WalkersKeepToTheGroundStepUpLedgesAndDrop) {
    struct Case {
        const char* name;
        const char* grid;
        int stepHeight;
        PathStatus status;
        std::vector<GridCell> path;
    };
    // The expected paths list turning points only, so a straight run appears as its two ends. A
    // walker rises in the column beside a ledge and then steps across: in the first case it goes
    // up from (2, 1) to (2, 2) before moving onto (3, 2). A drop works the other way round: from
    // the high shelf it first moves out to (2, 4) and then falls to (2, 1).
    const Case cases[] = {
        {"a ledge of one: up, then across", ".....\n"
                                            "...G.\n"
                                            "S..##\n"
                                            "#####\n",
         1, PathStatus::Found, {{0, 1}, {2, 1}, {2, 2}, {3, 2}}},
        {"a ledge of two is too high for a step of one", ".....\n"
                                                         "...G.\n"
                                                         "...#.\n"
                                                         "S..##\n"
                                                         "#####\n",
         1, PathStatus::NoPath, {}},
        {"a fall from any height", "S#...\n"
                                   ".#...\n"
                                   ".....\n"
                                   ".....\n"
                                   "...G.\n"
                                   "#####\n",
         1, PathStatus::Found, {{0, 5}, {0, 1}, {3, 1}}},
        {"off a high shelf and down", "S....\n"
                                      "##...\n"
                                      ".....\n"
                                      "....G\n"
                                      "#####\n",
         0, PathStatus::Found, {{0, 4}, {2, 4}, {2, 1}, {4, 1}}},
        {"no jumping a gap", "S.....G\n"
                             "###..##\n"
                             "###..##\n",
         1, PathStatus::NoPath, {}},
        {"a goal in the air is met on the ground below", "....G\n"
                                                         ".....\n"
                                                         "S....\n"
                                                         "#####\n",
         1, PathStatus::Found, {{0, 1}, {4, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Drawing drawing = Draw(c.grid);
        PathSearch search;
        std::vector<GridCell> path;
        const PathStatus status =
            search.Find(drawing.grid, {drawing.start, drawing.goal, PathMode::Walking, {1, 1, c.stepHeight}, 0}, path);
        EXPECT_EQ(status, c.status);
        // Compares every turning point, and for the cases without a path requires the result to be
        // empty.
        EXPECT_EQ(path, c.path);
        // The length is not needed here; the call is made for its checks on each step.
        if (status == PathStatus::Found) CheckedLength(search, path);
    }
}

TEST(PathSearchTest, ASearchLimitIsAnAnswerNotAHang) {
    Drawing drawing = Draw("S........G\n"
                           "##########\n");
    PathSearch search;
    std::vector<GridCell> path;
    // The goal is nine steps away, so a limit of 3 stops the search before it gets there. That
    // gives a status of its own, distinct from NoPath, because a way may still exist; the same
    // query without a limit finds it.
    EXPECT_EQ(search.Find(drawing.grid, {drawing.start, drawing.goal, PathMode::Walking, {}, 3}, path),
              PathStatus::SearchLimit);
    EXPECT_TRUE(path.empty());
    EXPECT_EQ(search.Find(drawing.grid, {drawing.start, drawing.goal, PathMode::Walking, {}, 0}, path), PathStatus::Found);
}

TEST(PathGridTest, ARaggedDrawingIsRefusedWithTheRow) {
    std::string error;
    EXPECT_TRUE(PathGrid::FromText("...\n..\n", &error).Empty());
    // Rows in the message are counted from 1, starting at the top of the drawing.
    EXPECT_EQ(error, "row 2 is 2 cells long, the first 3");
    // Four columns and three rows of cells one unit wide, with the lower left corner at (10, 5) in
    // the world.
    PathGrid grid(4, 3, {10, 5});
    // From 10 to 12 across covers columns 0 and 1, and from 5 to 6 up covers row 0; column 2 and
    // row 1 only share an edge with the box and stay free.
    grid.FillBox({10.0f, 5.0f}, {12.0f, 6.0f});  // edges on cell lines fill only the cells inside
    EXPECT_TRUE(grid.Solid({0, 0}) && grid.Solid({1, 0}));
    EXPECT_FALSE(grid.Solid({2, 0}) || grid.Solid({0, 1}));
    EXPECT_TRUE(grid.Solid({-1, 0})) << "off the grid is solid";
    // Relative to the corner the point is (1.5, 2.2), which rounds down to cell (1, 2).
    EXPECT_EQ(grid.CellAt({11.5f, 7.2f}), (GridCell{1, 2}));
}

}  // namespace
}  // namespace ember
