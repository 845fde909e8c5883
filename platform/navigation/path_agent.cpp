/*
 * Steers an object along a grid path to a target, planning again at intervals and when the target
 * changes cell. OnStart settles the grid and a delay for the first plan; OnFrame then decides
 * whether to call Replan and walks the stored path. Replan fills path_ and sets next_ to the entry
 * to head for, and OnFrame moves next_ forward as points are reached. Positions are feet positions
 * in the world, while the search works on the bottom-left cell of the agent's box, so NodeAt and
 * FeetOf convert between the two.
 */
#include "platform/navigation/path_agent.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/game_clock.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/core/transform.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/system/log.hpp"

namespace ember {

void PathAgent::Describe(TypeBuilder<PathAgent>& t) {
    t.Field("target", &PathAgent::target)
        .Field("targetTag", &PathAgent::targetTag)
        .Field("speed", &PathAgent::speed)
        .Field("repathPeriod", &PathAgent::repathPeriod)
        .Field("stoppingDistance", &PathAgent::stoppingDistance)
        .Field("mode", &PathAgent::mode)
        .Field("size", &PathAgent::size)
        .Field("stepHeight", &PathAgent::stepHeight)
        .Field("maxSearchCells", &PathAgent::maxSearchCells)
        .Field("moves", &PathAgent::moves)
        .Field("desiredVelocity", &PathAgent::desiredVelocity)
        .Field("hasPath", &PathAgent::hasPath)
        .Field("reachedTarget", &PathAgent::reachedTarget)
        .Method("Replan", &PathAgent::Replan);
}

// The flag makes OnStart keep this grid instead of building one from the tile maps. A path already
// planned is not cleared; the new grid counts from the next Replan.
void PathAgent::UseGrid(PathGrid grid) {
    grid_ = std::move(grid);
    gridGiven_ = true;
}

void PathAgent::OnStart() {
    if (!gridGiven_) grid_ = PathGrid::FromTileMaps(GetWorld());
    // Agents that start together would plan in the same frames for ever; each waits a share of
    // its period first (golden-ratio steps over the instance numbers spread any count evenly).
    const double share = static_cast<double>(GetObject().InstanceId() % 1000003) * 0.6180339887498949;
    // Only the fraction of the share is used. With a period of 0.5 s, instance 1 gives 0.618 and
    // waits about 0.31 s, and instance 2 gives 0.236 and waits about 0.12 s. The remainder taken
    // above keeps large instance numbers from using up the precision of the fraction.
    firstPlanAt_ = static_cast<float>(share - std::floor(share)) * std::max(repathPeriod, kMinRepathSeconds);
    if (grid_.Empty()) {
        GetWorld().GetLog().Warning(GetObject().Path() +
                                    ": PathAgent: the scene has no colliding tile layer; the agent plans in open space");
    }
}

AgentShape PathAgent::Shape() const {
    auto cells = [](float units) {
        // Sizes round up to whole cells, so the box is not planned through a gap too narrow for
        // it. The small allowance keeps a size of 1.0005 at 1 cell, while 1.2 becomes 2; zero or
        // negative sizes count as 1.
        return std::clamp(static_cast<int>(std::ceil(std::max(units, 0.0f) - 1e-3f)), 1, PathSearch::kMaxAgentCells);
    };
    return {cells(size.x), cells(size.y), std::clamp(stepHeight, 0, PathSearch::kMaxAgentCells)};
}

// The feet are the middle of the box's bottom edge; a node is the box's bottom-left cell.
GridCell PathAgent::NodeAt(Vector2 feet) const {
    const Vector2 local = feet - grid_.Origin();
    const float halfWidth = static_cast<float>(Shape().width) * 0.5f;
    // Adding 0.5 before the floor rounds to the nearest cell. For a box 2 cells wide with its feet
    // at local x 5.4, the left edge is at 4.4 and the node is column 4; at 5.6 it is column 5.
    // Feet slightly under a cell's bottom edge therefore still count as in that cell.
    return {static_cast<int>(std::floor(local.x - halfWidth + 0.5f)), static_cast<int>(std::floor(local.y + 0.5f))};
}

Vector2 PathAgent::FeetOf(GridCell node) const {
    // Adds back the half width that NodeAt takes off.
    return grid_.CornerOf(node) + Vector2(static_cast<float>(Shape().width) * 0.5f, 0);
}

Transform* PathAgent::CurrentTarget() {
    // The tag is searched only while target is empty, so an object once found is kept even if
    // others carry the tag. While none is found, each call searches again.
    if (!target && !targetTag.empty()) {
        if (SceneObject* found = GetWorld().FindWithTag(targetTag)) target.Reset(&found->GetTransform());
    }
    return target.Get();
}

void PathAgent::Replan() {
    // The timer restarts and the plan counts as made even when there is no goal or no path, so
    // OnFrame does not repeat a failing search every frame.
    sinceReplan_ = 0;
    planned_ = true;
    Transform* goal = CurrentTarget();
    path_.clear();
    next_ = 0;
    if (!goal) {
        hasPath = false;
        return;
    }
    const Vector2 from = ToVector2(GetTransform().Position());
    const Vector2 to = ToVector2(goal->Position());
    // Stored before the search and whatever its outcome, because OnFrame compares the target's
    // cell with that of the last attempt.
    targetCell_ = NodeAt(to);
    PathQuery query;
    query.start = NodeAt(from);
    query.goal = targetCell_;
    query.mode = mode;
    query.shape = Shape();
    query.maxExpanded = std::max(maxSearchCells, 0);
    const PathStatus status = search_.Find(grid_, query, path_);
    hasPath = status == PathStatus::Found;
    if (hasPath) {
        toldNoPath_ = false;
        // Entry 0 is skipped when more follow, so planning in the middle of a cell does not pull
        // the agent back to it.
        next_ = path_.size() > 1 ? 1 : 0;
        return;
    }
    // One warning covers a whole run of failures, even if the cause changes; the next path found
    // arms it again.
    if (toldNoPath_) return;
    toldNoPath_ = true;
    const char* why = status == PathStatus::StartBlocked  ? "it stands inside a wall"
                      : status == PathStatus::GoalBlocked ? "the target is inside a wall or over no ground"
                      : status == PathStatus::SearchLimit ? "the search reached maxSearchCells"
                                                          : "no way through the level reaches it";
    GetWorld().GetLog().Warning(GetObject().Path() + ": PathAgent: no path to " + goal->GetObject().Path() + ": " +
                                why + "; the agent waits");
}

void PathAgent::OnFrame() {
    const float dt = GetWorld().Clock().FrameTime();
    sinceReplan_ += dt;
    Transform* goal = CurrentTarget();
    if (!goal) {
        desiredVelocity = {0, 0};
        return;
    }
    const Vector2 here = ToVector2(GetTransform().Position());
    const Vector2 there = ToVector2(goal->Position());
    const float period = std::max(repathPeriod, kMinRepathSeconds);
    // Cells are compared, not positions, so small movements do not trigger a search. The minimum
    // time holds back a target that enters a new cell every frame.
    const bool targetMoved = !(NodeAt(there) == targetCell_) && sinceReplan_ >= kMinRepathSeconds;
    if (!planned_) {
        if (sinceReplan_ >= firstPlanAt_) Replan();
    } else if (sinceReplan_ >= period || targetMoved) {
        Replan();
    }

    // Measured straight to the target, not along the path. The path is kept while the agent
    // stands, so it can go on if the target moves off.
    reachedTarget = glm::length(there - here) <= stoppingDistance;
    if (reachedTarget || !hasPath || path_.empty()) {
        desiredVelocity = {0, 0};
        return;
    }
    // Past each turning point within this frame's reach; the last one is the goal cell itself.
    float reach = std::max(speed, 0.0f) * dt;
    Vector2 position = here;
    Vector2 heading{0, 0};
    // One frame may pass several points. At speed 6 and a frame of 0.1 s the reach is 0.6; a point
    // 0.25 away uses part of it, and the other 0.35 goes towards the next point. Without carrying
    // the rest over, the agent would lose time at every corner.
    while (next_ < path_.size()) {
        const Vector2 point = FeetOf(path_[next_]);
        const Vector2 toPoint = point - position;
        const float distance = glm::length(toPoint);
        // A point the agent already stands on has no direction; the earlier heading is kept and a
        // division by zero avoided.
        if (distance > 1e-5f) heading = toPoint / distance;
        if (distance > reach) {
            position += heading * reach;
            reach = 0;
            break;
        }
        position = point;
        reach -= distance;
        ++next_;
    }
    desiredVelocity = heading * std::max(speed, 0.0f);
    if (next_ >= path_.size() && reach > 0) desiredVelocity = {0, 0};  // stood on the goal cell
    // With moves off the transform is left alone and desiredVelocity carries the result. The old z
    // is written back because the path is flat.
    if (moves) {
        const Vector3 old = GetTransform().Position();
        GetTransform().SetPosition(Vector3(position, old.z));
    }
}

EMBER_REGISTER_COMPONENT(PathAgent);

}  // namespace ember
