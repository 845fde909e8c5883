// The agent in a world: it follows its plan, re-plans when the target moves a cell, and a missing
// path stops it with one line in the log.
#include <gtest/gtest.h>

#include "platform/core/scene_object.hpp"
#include "platform/core/transform.hpp"
#include "platform/core/world.hpp"
#include "platform/navigation/path_agent.hpp"
#include "platform/system/log.hpp"

namespace ember {
namespace {

class PathAgentTest : public ::testing::Test {
protected:
    static constexpr double kDt = 0.125;

    PathAgentTest() { log.SetEcho(false); }

    // A 9 x 5 room with a wall up the middle that leaves a gap at the top.
    static PathGrid Room() {
        return PathGrid::FromText("....#....\n"
                                  "....#....\n"
                                  "....#....\n"
                                  "....#....\n"
                                  "....#....\n");
    }
    PathAgent& Agent(PathGrid grid, Vector2 feet, Vector2 targetFeet) {
        target = &world.CreateObject("Target");
        target->SetTag("Player");
        target->GetTransform().SetPosition(Vector3(targetFeet, 0));
        SceneObject& object = world.CreateStagedObject("Agent");
        object.GetTransform().SetPosition(Vector3(feet, 0));
        PathAgent& agent = object.AddComponent<PathAgent>();
        agent.speed = 2;
        agent.repathPeriod = 10;  // long: only the target's moves re-plan in these tests
        agent.stoppingDistance = 0.1f;
        agent.UseGrid(std::move(grid));
        world.MakeLive({&object});
        agent.Replan();  // now, rather than at its share of the period
        return agent;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.RunFrame(kDt);
    }
    int Warnings(std::string_view fragment) const {
        int n = 0;
        for (const LogEntry& e : log.Entries()) n += e.level == LogLevel::Warning && e.message.find(fragment) != std::string::npos;
        return n;
    }

    Log log;
    World world{log};
    SceneObject* target = nullptr;
};

TEST_F(PathAgentTest, FollowsItsPlanAndReportsTheVelocityItWants) {
    PathGrid grid = PathGrid::FromText(".........\n"
                                       ".........\n"
                                       "....#....\n"
                                       "....#....\n"
                                       "....#....\n");
    PathAgent& agent = Agent(std::move(grid), {0.5f, 0}, {8.5f, 0});  // the finder takes the tag
    Frames(1);
    ASSERT_TRUE(agent.hasPath);
    EXPECT_GT(agent.desiredVelocity.x, 0);
    EXPECT_GT(agent.desiredVelocity.y, 0) << "the wall sends it up first";
    EXPECT_NEAR(glm::length(agent.desiredVelocity), 2, 1e-4f);
    Frames(80);
    EXPECT_TRUE(agent.reachedTarget);
    EXPECT_NEAR(agent.GetTransform().Position().x, 8.5f, 0.11f);
    EXPECT_EQ(agent.desiredVelocity, Vector2(0, 0));
    EXPECT_EQ(Warnings("PathAgent"), 0);
}

TEST_F(PathAgentTest, AgentsThatStartTogetherSpreadTheirFirstPlansOverThePeriod) {
    target = &world.CreateObject("Target");
    target->SetTag("Player");
    std::vector<PathAgent*> agents;
    std::vector<SceneObject*> staged;
    for (int i = 0; i < 8; ++i) {
        SceneObject& object = world.CreateStagedObject("Agent");
        PathAgent& agent = object.AddComponent<PathAgent>();
        agent.repathPeriod = 1;
        agent.UseGrid(PathGrid(20, 5));
        agents.push_back(&agent);
        staged.push_back(&object);
    }
    world.MakeLive(staged);
    int most = 0, planned = 0;
    for (int frame = 0; frame < 8; ++frame) {  // one period
        world.RunFrame(kDt);
        int now = 0;
        for (PathAgent* agent : agents) now += agent->hasPath;
        most = std::max(most, now - planned);
        planned = now;
    }
    EXPECT_EQ(planned, 8) << "every agent has planned within its first period";
    EXPECT_LE(most, 3) << "no frame takes most of the first plans";
}

TEST_F(PathAgentTest, ReplansWhenTheTargetMovesACell) {
    PathAgent& agent = Agent(PathGrid(12, 4), {0.5f, 0}, {6.5f, 0});
    Frames(1);
    ASSERT_TRUE(agent.hasPath);
    EXPECT_EQ(agent.Path().back(), (GridCell{6, 0}));
    target->GetTransform().SetPosition({6.8f, 0, 0});  // the same cell: the plan stands
    Frames(1);
    EXPECT_EQ(agent.Path().back(), (GridCell{6, 0}));
    target->GetTransform().SetPosition({10.5f, 2, 0});
    Frames(1);
    EXPECT_EQ(agent.Path().back(), (GridCell{10, 2}));
}

TEST_F(PathAgentTest, NoPathStopsTheAgentAndIsLoggedOnceUntilAWayOpens) {
    PathAgent& agent = Agent(Room(), {1.5f, 0}, {7.5f, 0});
    Frames(1);
    EXPECT_FALSE(agent.hasPath);
    EXPECT_EQ(agent.desiredVelocity, Vector2(0, 0));
    for (int x : {6, 7, 5, 8}) {  // the target wanders about behind the wall
        target->GetTransform().SetPosition({x + 0.5f, 1, 0});
        Frames(2);
    }
    EXPECT_EQ(agent.GetTransform().Position(), Vector3(1.5f, 0, 0));
    EXPECT_EQ(Warnings("Agent: PathAgent: no path to Target: no way through the level reaches it"), 1);
    // The target comes round to the agent's side: a path again, and the agent goes.
    target->GetTransform().SetPosition({3.5f, 3, 0});
    Frames(1);
    EXPECT_TRUE(agent.hasPath);
    EXPECT_GT(glm::length(agent.desiredVelocity), 0);
    EXPECT_EQ(Warnings("no path"), 1);
}

}  // namespace
}  // namespace ember
