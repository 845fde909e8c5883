#include "platform/navigation/path_search.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace ember {

namespace {
constexpr float kDiagonal = 1.41421356f;

bool Worse(const auto& a, const auto& b) {
    // A min-heap on f; among equals the one nearer the goal first, which keeps searches narrow.
    return a.f > b.f || (a.f == b.f && a.h > b.h);
}
}  // namespace

void PathSearch::Prepare(const PathGrid& grid, AgentShape shape) {
    shape.width = std::clamp(shape.width, 1, kMaxAgentCells);
    shape.height = std::clamp(shape.height, 1, kMaxAgentCells);
    shape.stepHeight = std::clamp(shape.stepHeight, 0, kMaxAgentCells);
    const bool same = space_ && grid_ == &grid && revision_ == grid.Revision() && shape_.width == shape.width &&
                      shape_.height == shape.height;
    shape_ = shape;
    if (same) return;
    grid_ = &grid;
    revision_ = grid.Revision();
    const int w = grid.Width(), h = grid.Height();
    width_ = w;
    height_ = h;
    const std::size_t n = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
    space_ = grid.SpaceFor(shape.width, shape.height);
    if (space_->fits.size() != n) FillSpace(grid, shape);
    if (stamp_.size() != n) {
        stamp_.assign(n, 0);
        cost_.assign(n, 0);
        parent_.assign(n, -1);
        via_.assign(n, -1);
        closed_.assign(n, 0);
    } else {
        std::fill(stamp_.begin(), stamp_.end(), 0);
    }
    search_ = 0;
}

void PathSearch::FillSpace(const PathGrid& grid, AgentShape shape) {
    const int w = grid.Width(), h = grid.Height();
    const std::size_t n = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
    AgentSpace& space = *space_;
    space.fits.assign(n, 0);
    space.ground.assign(n, 0);
    space.runsReady = false;
    // Free runs to the right make each box test one lookup per row of the box.
    std::vector<int> runRight(n, 0);
    for (int y = 0; y < h; ++y) {
        int run = 0;
        for (int x = w - 1; x >= 0; --x) {
            run = grid.Solid({x, y}) ? 0 : run + 1;
            runRight[grid.Index({x, y})] = run;
        }
    }
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            bool ok = x + shape.width <= w && y + shape.height <= h;
            for (int dy = 0; ok && dy < shape.height; ++dy) ok = runRight[grid.Index({x, y + dy})] >= shape.width;
            const int i = grid.Index({x, y});
            space.fits[i] = ok ? 1 : 0;
            bool ground = false;
            for (int dx = 0; !ground && dx < shape.width; ++dx) ground = grid.Solid({x + dx, y - 1});
            space.ground[i] = ground ? 1 : 0;
        }
    }
}

bool PathSearch::Fits(GridCell cell) const {
    return grid_ && grid_->Contains(cell) && space_->fits[grid_->Index(cell)];
}

bool PathSearch::Supported(GridCell cell) const {
    return grid_ && grid_->Contains(cell) && space_->ground[grid_->Index(cell)];
}

bool PathSearch::Nearest(GridCell around, bool needsGround, GridCell& found) const {
    auto usable = [&](GridCell c) { return Fits(c) && (!needsGround || Supported(c)); };
    if (usable(around)) {
        found = around;
        return true;
    }
    // Rings outwards; within a ring the cell nearest in a straight line wins, then the lower, then the left.
    const int reach = kNearbyCells + std::max(shape_.width, shape_.height) - 1;
    for (int r = 1; r <= reach; ++r) {
        int best = -1;
        for (int dy = -r; dy <= r; ++dy) {
            for (int dx = -r; dx <= r; ++dx) {
                if (std::max(std::abs(dx), std::abs(dy)) != r) continue;
                const GridCell c{around.x + dx, around.y + dy};
                if (!usable(c)) continue;
                const int d = dx * dx + dy * dy;
                if (best < 0 || d < best) {
                    best = d;
                    found = c;
                }
            }
        }
        if (best >= 0) return true;
    }
    return false;
}

float PathSearch::Heuristic(GridCell a) const {
    const float dx = static_cast<float>(std::abs(a.x - goal_.x));
    const float dy = static_cast<float>(std::abs(a.y - goal_.y));
    if (mode_ == PathMode::Walking) return dx + dy;
    return std::max(dx, dy) + (kDiagonal - 1) * std::min(dx, dy);
}

void PathSearch::Relax(int from, int to, float cost, int via, float h) {
    if (stamp_[to] != search_) {
        stamp_[to] = search_;
        closed_[to] = 0;
    } else if (closed_[to] || cost_[from] + cost >= cost_[to]) {
        return;
    }
    cost_[to] = cost_[from] + cost;
    parent_[to] = from;
    via_[to] = via;
    open_.push_back({cost_[to] + h, h, to});
    std::push_heap(open_.begin(), open_.end(), [](const OpenEntry& a, const OpenEntry& b) { return Worse(a, b); });
}

// The directions worth trying from `c`, reached from `p`: every free one at the start; otherwise
// the natural ones of the move and those forced open by a wall beside it. A diagonal needs both
// cells beside it free, so no corner is ever cut.
PathSearch::Steps PathSearch::Directions(GridCell c, GridCell p, bool start) const {
    Steps out;
    auto free = [this](int x, int y) { return Free(x, y); };
    if (start) {
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                if ((dx || dy) && free(c.x + dx, c.y + dy) && (!dx || !dy || (free(c.x + dx, c.y) && free(c.x, c.y + dy)))) {
                    out.Add(dx, dy);
                }
            }
        }
        return out;
    }
    const int dx = (c.x > p.x) - (c.x < p.x), dy = (c.y > p.y) - (c.y < p.y);
    if (dx && dy) {
        const bool along = free(c.x + dx, c.y), up = free(c.x, c.y + dy);
        if (up) out.Add(0, dy);
        if (along) out.Add(dx, 0);
        if (up && along && free(c.x + dx, c.y + dy)) out.Add(dx, dy);
    } else if (dx) {
        const bool next = free(c.x + dx, c.y), top = free(c.x, c.y + 1), bottom = free(c.x, c.y - 1);
        if (next) {
            out.Add(dx, 0);
            if (top && free(c.x + dx, c.y + 1)) out.Add(dx, 1);
            if (bottom && free(c.x + dx, c.y - 1)) out.Add(dx, -1);
        }
        if (top) out.Add(0, 1);
        if (bottom) out.Add(0, -1);
    } else {
        const bool next = free(c.x, c.y + dy), right = free(c.x + 1, c.y), left = free(c.x - 1, c.y);
        if (next) {
            out.Add(0, dy);
            if (right && free(c.x + 1, c.y + dy)) out.Add(1, dy);
            if (left && free(c.x - 1, c.y + dy)) out.Add(-1, dy);
        }
        if (right) out.Add(1, 0);
        if (left) out.Add(-1, 0);
    }
    return out;
}

// The straight runs, worked out once per grid and shape: from each cell in each of the four
// directions, how far the first cell with a forced neighbour lies (> 0), or how many free cells
// follow before a wall when there is none (<= 0). Straight jumps then cost one lookup.
void PathSearch::PrepareRuns() {
    const int w = width_, h = height_;
    // A copy with a solid border, so the scans below need no bounds checks.
    const int pw = w + 2;
    std::vector<unsigned char> padded(static_cast<std::size_t>(pw) * static_cast<std::size_t>(h + 2), 0);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) padded[static_cast<std::size_t>((y + 1) * pw + x + 1)] = space_->fits[static_cast<std::size_t>(y * w + x)];
    }
    auto free = [&padded, pw](int x, int y) { return padded[static_cast<std::size_t>((y + 1) * pw + x + 1)] != 0; };
    for (int d = 0; d < 4; ++d) space_->runs[d].assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
    for (int d = 0; d < 4; ++d) {
        const int dx = kStraight[d].x, dy = kStraight[d].y;
        auto forced = [&](int x, int y) {
            if (dx) return (free(x, y - 1) && !free(x - dx, y - 1)) || (free(x, y + 1) && !free(x - dx, y + 1));
            return (free(x - 1, y) && !free(x - 1, y - dy)) || (free(x + 1, y) && !free(x + 1, y - dy));
        };
        // Walk each line against the direction, so a cell's answer builds on the next one's.
        const int lines = dx ? h : w, length = dx ? w : h;
        for (int line = 0; line < lines; ++line) {
            for (int t = 0; t < length; ++t) {
                const int along = (dx > 0 || dy > 0) ? length - 1 - t : t;
                const int x = dx ? along : line, y = dx ? line : along;
                const int nx = x + dx, ny = y + dy;
                int value = 0;
                if (free(nx, ny)) {
                    if (forced(nx, ny)) {
                        value = 1;
                    } else {
                        const int next = space_->runs[d][static_cast<std::size_t>(ny * w + nx)];
                        value = next > 0 ? next + 1 : next - 1;
                    }
                }
                space_->runs[d][static_cast<std::size_t>(y * w + x)] = value;
            }
        }
    }
}

bool PathSearch::JumpStraight(GridCell from, GridCell step, GridCell& found) const {
    const int d = step.x > 0 ? 0 : step.x < 0 ? 1 : step.y > 0 ? 2 : 3;
    const int run = space_->runs[d][static_cast<std::size_t>(from.y * width_ + from.x)];
    const int reach = run > 0 ? run : -run;
    // The goal on the way stops the run there.
    const int toGoal = step.x ? (goal_.y == from.y ? (goal_.x - from.x) * step.x : -1)
                              : (goal_.x == from.x ? (goal_.y - from.y) * step.y : -1);
    if (toGoal > 0 && toGoal <= reach) {
        found = goal_;
        return true;
    }
    if (run <= 0) return false;
    found = {from.x + step.x * run, from.y + step.y * run};
    return true;
}

// Walks from `from` in `step` until a cell worth stopping at: the goal, a cell with a forced
// neighbour, or (going diagonally) a cell from which a straight run finds one.
bool PathSearch::Jump(GridCell from, GridCell step, GridCell& found) const {
    if (!step.x || !step.y) return JumpStraight(from, step, found);
    auto free = [this](int x, int y) { return Free(x, y); };
    const int dx = step.x, dy = step.y;
    GridCell c = from;
    for (;;) {
        if (!(free(c.x + dx, c.y) && free(c.x, c.y + dy))) return false;
        c = {c.x + dx, c.y + dy};
        if (!free(c.x, c.y)) return false;
        if (c == goal_) break;
        GridCell ignored;
        if (JumpStraight(c, {dx, 0}, ignored) || JumpStraight(c, {0, dy}, ignored)) break;
    }
    found = c;
    return true;
}

PathStatus PathSearch::Find(const PathGrid& grid, const PathQuery& query, std::vector<GridCell>& path) {
    path.clear();
    expanded_ = 0;
    mode_ = query.mode;
    Prepare(grid, query.shape);
    const bool walking = mode_ == PathMode::Walking;
    if (!walking && !space_->runsReady) {
        PrepareRuns();
        space_->runsReady = true;
    }
    GridCell start;
    // A walking agent may be in the air (knocked back, falling): it starts where it is.
    if (!Nearest(query.start, false, start)) return PathStatus::StartBlocked;
    if (!Nearest(query.goal, false, goal_)) return PathStatus::GoalBlocked;
    if (walking) {
        // A target in the air (a jumping player) is met on the ground under it.
        while (!Supported(goal_) && Fits({goal_.x, goal_.y - 1})) --goal_.y;
        if (!Supported(goal_)) return PathStatus::GoalBlocked;
    }

    if (++search_ == 0) {  // the stamps wrapped: start them over
        std::fill(stamp_.begin(), stamp_.end(), 0);
        search_ = 1;
    }
    open_.clear();
    const int startIndex = grid.Index(start);
    const int goalIndex = grid.Index(goal_);
    stamp_[startIndex] = search_;
    closed_[startIndex] = 0;
    cost_[startIndex] = 0;
    parent_[startIndex] = -1;
    via_[startIndex] = -1;
    open_.push_back({Heuristic(start), Heuristic(start), startIndex});
    const int limit = query.maxExpanded > 0 ? query.maxExpanded : grid.Width() * grid.Height();
    const auto worse = [](const OpenEntry& a, const OpenEntry& b) { return Worse(a, b); };
    const int w = grid.Width();
    bool reached = false;
    while (!open_.empty()) {
        std::pop_heap(open_.begin(), open_.end(), worse);
        const OpenEntry top = open_.back();
        open_.pop_back();
        const int i = top.index;
        if (closed_[i]) continue;
        if (top.f > cost_[i] + top.h + 1e-4f) continue;  // a stale entry; a cheaper one came since
        closed_[i] = 1;
        if (i == goalIndex) {
            reached = true;
            break;
        }
        if (++expanded_ > limit) return PathStatus::SearchLimit;
        const GridCell c{i % w, i / w};
        auto tryStep = [&](GridCell to, float cost, int via = -1) {
            if (Fits(to)) Relax(i, grid.Index(to), cost, via, Heuristic(to));
        };
        if (!walking) {
            // Jump points: runs of free cells are crossed in one go, and only the cells where a
            // way opens beside the run (or the goal) go on the open list.
            const int from = parent_[i];
            const GridCell p = from >= 0 ? GridCell{from % w, from / w} : c;
            const Steps steps = Directions(c, p, from < 0);
            for (int k = 0; k < steps.count; ++k) {
                const GridCell step = steps.step[k];
                GridCell found;
                if (Jump(c, step, found)) {
                    const int dx = std::abs(found.x - c.x), dy = std::abs(found.y - c.y);
                    const float cost = static_cast<float>(std::max(dx, dy) - std::min(dx, dy)) +
                                       kDiagonal * static_cast<float>(std::min(dx, dy));
                    Relax(i, grid.Index(found), cost, -1, Heuristic(found));
                }
            }
            continue;
        }
        if (!Supported(c)) {
            tryStep({c.x, c.y - 1}, 1);  // falling: straight down only
            continue;
        }
        tryStep({c.x - 1, c.y}, 1);
        tryStep({c.x + 1, c.y}, 1);
        for (int k = 1; k <= shape_.stepHeight; ++k) {
            const GridCell up{c.x, c.y + k};
            if (!Fits(up)) break;  // the ceiling stops the climb
            for (int dx : {-1, 1}) {
                const GridCell to{c.x + dx, c.y + k};
                if (Supported(to)) tryStep(to, static_cast<float>(k + 1), grid.Index(up));
            }
        }
    }
    if (!reached) return PathStatus::NoPath;

    // Back from the goal, with the cell a ledge step passes; jump points are filled in cell by cell
    // (each leg is straight or diagonal), so the turning points below are the same either way.
    std::vector<GridCell> cells;
    for (int i = goalIndex; i >= 0; i = parent_[i]) {
        const GridCell at{i % w, i / w};
        if (!cells.empty()) {
            const GridCell next = cells.back();
            const int sx = (at.x > next.x) - (at.x < next.x), sy = (at.y > next.y) - (at.y < next.y);
            for (GridCell c{next.x + sx, next.y + sy}; !(c == at); c = {c.x + sx, c.y + sy}) cells.push_back(c);
        }
        cells.push_back(at);
        if (via_[i] >= 0) cells.push_back({via_[i] % w, via_[i] / w});
    }
    std::reverse(cells.begin(), cells.end());
    for (std::size_t k = 0; k < cells.size(); ++k) {
        if (k > 0 && k + 1 < cells.size()) {
            const GridCell a = cells[k - 1], b = cells[k], n = cells[k + 1];
            if (b.x - a.x == n.x - b.x && b.y - a.y == n.y - b.y) continue;
        }
        path.push_back(cells[k]);
    }
    return PathStatus::Found;
}

}  // namespace ember
