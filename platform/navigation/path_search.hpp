#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/navigation/path_grid.hpp"

namespace ember {

/// How an agent gets about. Flying agents move in eight directions through free cells. Walking
/// agents keep to cells with ground under them: they walk along it, step up ledges of at most
/// `stepHeight` cells and drop from any height, but never jump a gap or climb a wall.
enum class PathMode { Flying = 0, Walking = 1 };

/// An agent's box in whole cells. A plan's cell is the box's bottom-left cell; the whole box must
/// be free there.
struct AgentShape {
    int width = 1;       ///< 1 to kMaxAgentCells
    int height = 1;      ///< 1 to kMaxAgentCells
    int stepHeight = 1;  ///< walking: the highest ledge climbed, 0 to kMaxAgentCells
};

enum class PathStatus {
    Found,         ///< `path` leads from the start to the goal (perhaps moved to a free cell nearby)
    NoPath,        ///< no way from the start reaches the goal
    StartBlocked,  ///< the agent's box fits nowhere near its start
    GoalBlocked,   ///< the agent's box fits nowhere near the goal (a target deep inside a wall)
    SearchLimit,   ///< the search looked at `maxExpanded` cells without reaching the goal
};

struct PathQuery {
    GridCell start;
    GridCell goal;
    PathMode mode = PathMode::Flying;
    AgentShape shape;
    /// Cells the search may take from its open list before it gives up; 0 for no limit (every
    /// cell of the grid at most once).
    int maxExpanded = 0;
};

/// A* on a PathGrid for an agent of a given size (flying: jump-point search, which finds the same
/// lengths while putting only the cells where the way turns on the open list). No step cuts the corner of a solid cell: a
/// diagonal step needs both cells beside it free, and a walking agent's step up a ledge is one
/// move up and one across. The path's cells are the turning points only (runs in one direction
/// are merged), from the start (included) to the goal.
///
/// Keep one search per agent: it reuses its buffers; what depends only on the grid and the box
/// size (AgentSpace) is worked out once and shared by every search on copies of the grid. Costs: a
/// straight step 1, a diagonal 1.414; a plan looks at each cell at most once, so its time grows
/// with the free area between start and goal.
class PathSearch {
public:
    static constexpr int kMaxAgentCells = 16;
    /// How far (in cells) a start or goal inside a wall may be moved to the nearest cell the agent fits.
    static constexpr int kNearbyCells = 2;

    PathStatus Find(const PathGrid& grid, const PathQuery& query, std::vector<GridCell>& path);

    /// Cells taken from the open list by the last Find.
    int LastExpanded() const { return expanded_; }
    /// The goal the last Find aimed at after moving it out of walls (and, walking, down to the ground).
    GridCell LastGoal() const { return goal_; }

    /// Whether the agent's box fits with its bottom-left cell at `cell`; walking also needs ground
    /// under it to stand on (Supported).
    bool Fits(GridCell cell) const;
    bool Supported(GridCell cell) const;

private:
    void Prepare(const PathGrid& grid, AgentShape shape);
    void FillSpace(const PathGrid& grid, AgentShape shape);
    bool Nearest(GridCell around, bool needsGround, GridCell& found) const;
    void Relax(int from, int to, float cost, int via, float h);
    struct Steps {
        GridCell step[8];
        int count = 0;
        void Add(int dx, int dy) { step[count++] = {dx, dy}; }
    };
    Steps Directions(GridCell c, GridCell p, bool start) const;
    bool Free(int x, int y) const {
        return static_cast<unsigned>(x) < static_cast<unsigned>(width_) &&
               static_cast<unsigned>(y) < static_cast<unsigned>(height_) && space_->fits[static_cast<std::size_t>(y * width_ + x)];
    }
    bool Jump(GridCell from, GridCell step, GridCell& found) const;
    bool JumpStraight(GridCell from, GridCell step, GridCell& found) const;
    void PrepareRuns();
    static constexpr GridCell kStraight[4] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

    float Heuristic(GridCell a) const;

    struct OpenEntry {
        float f;
        float h;
        int index;
    };

    const PathGrid* grid_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    unsigned revision_ = 0;
    AgentShape shape_;
    PathMode mode_ = PathMode::Flying;
    GridCell goal_;
    int expanded_ = 0;
    std::shared_ptr<AgentSpace> space_;  // shared with every search of this grid and box size
    // Per-cell search state, valid where stamp_ equals the search's number.
    std::vector<std::uint32_t> stamp_;
    std::vector<float> cost_;
    std::vector<int> parent_;
    std::vector<int> via_;  // a step up a ledge passes this cell; -1 otherwise
    std::vector<unsigned char> closed_;
    std::vector<OpenEntry> open_;
    std::uint32_t search_ = 0;
};

}  // namespace ember
