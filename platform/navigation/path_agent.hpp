#pragma once
#include <string>
#include <vector>

#include "platform/core/behaviour.hpp"
#include "platform/core/math.hpp"
#include "platform/core/object.hpp"
#include "platform/navigation/path_grid.hpp"
#include "platform/navigation/path_search.hpp"

namespace ember {

class Transform;
template <class T>
class TypeBuilder;

/// Moves its object towards a target through the level's free space and reports the velocity it
/// wants (`desiredVelocity`), for graphics that face the way it goes.
///
/// Units: world units (one cell of the level's tile grid), seconds. The agent's box is `size`
/// rounded up to whole cells; the object's position is the middle of the box's bottom edge (its
/// feet). The plan is made on the solid cells of the level's colliding tile layers as they stood
/// at the agent's start; moving bodies, enemies and triggers are not obstacles.
///
/// Planning: first within one period of the start (agents that start together spread their plans
/// over the period, so they never all plan in one frame), then every `repathPeriod` seconds, and at once (but at most every
/// kMinRepathSeconds) when the target enters another cell. A target within `stoppingDistance`
/// stops the agent. When no path exists the agent stands still, says so once in the log, and
/// keeps re-planning on its period; the next path found lets it go on (and says nothing).
///
/// Movement: straight at each turning point at `speed`. With `moves` false the agent only reports
/// the velocity it wants and the object is moved by something else. Walking agents follow the
/// cells of their path (they fall straight down where the path drops) without gravity of their
/// own, so give such an object a kinematic body or none.
///
/// Limits: boxes of 1 to 16 cells a side; grids of at most 4096 cells a side; a plan looks at each
/// cell once at most (`maxSearchCells` lowers that).
class PathAgent final : public Behaviour {
public:
    static constexpr float kMinRepathSeconds = 0.1f;

    // ---- level data ----
    Ref<Transform> target;             ///< what to reach; when empty, the first object tagged targetTag
    std::string targetTag = "Player";  ///< used while `target` is empty (looked up again if it goes)
    float speed = 4;                   ///< units per second, 0 and up
    float repathPeriod = 0.5f;         ///< seconds between plans, at least kMinRepathSeconds
    float stoppingDistance = 0.5f;     ///< units from the target at which the agent stops
    PathMode mode = PathMode::Flying;
    Vector2 size{1, 1};                ///< the agent's box in units, rounded up to whole cells
    int stepHeight = 1;                ///< walking: the highest ledge climbed, in cells
    int maxSearchCells = 0;            ///< 0: no limit beyond the grid
    bool moves = true;                 ///< false: only report desiredVelocity

    // ---- state, for reports and readers ----
    Vector2 desiredVelocity{0, 0};     ///< where the agent wants to go, units per second
    bool hasPath = false;              ///< the last plan found a way
    bool reachedTarget = false;        ///< within stoppingDistance of the target

    static void Describe(TypeBuilder<PathAgent>& t);
    void OnStart() override;
    void OnFrame() override;

    /// Plans now, from where the object stands to where the target stands.
    void Replan();
    const std::vector<GridCell>& Path() const { return path_; }
    /// The agent's planning space, built on start; tests may hand one in before the first frame.
    void UseGrid(PathGrid grid);

private:
    AgentShape Shape() const;
    GridCell NodeAt(Vector2 feet) const;
    Vector2 FeetOf(GridCell node) const;
    Transform* CurrentTarget();

    PathGrid grid_;
    bool gridGiven_ = false;
    PathSearch search_;
    std::vector<GridCell> path_;
    std::size_t next_ = 0;
    float sinceReplan_ = 0;
    bool planned_ = false;
    float firstPlanAt_ = 0;
    GridCell targetCell_;
    bool toldNoPath_ = false;
};

}  // namespace ember
