/*
 * Checks the JSON a report is made of, from single numbers up through one component to a whole
 * scene object. A test component registers one field of each kind, and its full output is compared
 * as text, so key order and number format count as well as values. The object tests build small
 * worlds in a shared fixture with a silent log, and check world poses, active flags and the
 * optional velocity.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "app/report_json.hpp"
#include "platform/core/event_list.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/system/log.hpp"

namespace ember {
namespace {

// An asset with nothing but a kind name, enough to give an asset reference something with a path
// to point at.
struct ReportTestClip final : Asset {
    static constexpr std::string_view kAssetKind = "ReportTestClip";
};

// The values are left implicit, so Sulking is 2, and that number is what the report is expected to
// contain.
enum class ReportTestMood { Calm, Angry, Sulking };

/// One field of every kind a component can register.
class ReportEveryKind final : public Behaviour {
public:
    int count = -3;
    // 0.1 has no exact binary form, so widening it to double before printing would show extra
    // digits instead of 0.1.
    float speed = 0.1f;
    bool dead = false;
    // The inner quotes make sure text is escaped when it is written.
    std::string label = "Bat \"1\"";
    Vector2 offset{1.5f, -2};
    Vector3 spot{0, 2, 0.25f};
    Color tint{1, 0.5f, 0, 1};
    // Layer 3 alone is bit 3, so the report shows the mask as 1 << 3 = 8.
    LayerMask hits = LayerMask::Of(3);
    // The line falls from 1 at time 0 to 0 at time 2, which gives both keys a slope of (0 - 1) /
    // (2 - 0) = -0.5.
    Curve fade = Curve::Linear(0, 1, 2, 0);
    ReportTestMood mood = ReportTestMood::Sulking;
    Ref<SceneObject> target;
    Ref<ReportEveryKind> buddy;
    AssetRef<ReportTestClip> clip;
    // Left unset on purpose: an empty asset reference must be written as null, not left out.
    AssetRef<ReportTestClip> noClip;
    std::vector<int> steps{1, 2};
    std::vector<Ref<SceneObject>> waypoints;
    EventList onHit;
    float broken = std::numeric_limits<float>::quiet_NaN();

    // The expected text in EveryFieldKindIsWritten lists the fields in this order, so adding or
    // moving a field here means changing that text too.
    static void Describe(TypeBuilder<ReportEveryKind>& t) {
        t.Field("count", &ReportEveryKind::count)
            .Field("speed", &ReportEveryKind::speed)
            .Field("dead", &ReportEveryKind::dead)
            .Field("label", &ReportEveryKind::label)
            .Field("offset", &ReportEveryKind::offset)
            .Field("spot", &ReportEveryKind::spot)
            .Field("tint", &ReportEveryKind::tint)
            .Field("hits", &ReportEveryKind::hits)
            .Field("fade", &ReportEveryKind::fade)
            .Field("mood", &ReportEveryKind::mood)
            .Field("target", &ReportEveryKind::target)
            .Field("buddy", &ReportEveryKind::buddy)
            .Field("clip", &ReportEveryKind::clip)
            .Field("noClip", &ReportEveryKind::noClip)
            .Field("steps", &ReportEveryKind::steps)
            .Field("waypoints", &ReportEveryKind::waypoints)
            .Field("onHit", &ReportEveryKind::onHit)
            .Field("broken", &ReportEveryKind::broken)
            .Method("Hit", &ReportEveryKind::Hit);
    }
    // Does nothing when called; it gives the onHit event a registered method with an int argument
    // to name.
    void Hit(int) {}
};
EMBER_REGISTER_COMPONENT(ReportEveryKind);

// Each finite float must print with just enough digits to read back as the same float: a third
// becomes 0.33333334. JSON has no NaN or infinity, so those become null.
TEST(ReportJson, FloatsAreShortestRoundTripAndNonFiniteIsNull) {
    struct Case {
        float value;
        const char* text;
    };
    const std::vector<Case> cases = {
        {0.1f, "0.1"},
        {1.0f, "1.0"},
        {-0.0f, "-0.0"},
        {1.0f / 3.0f, "0.33333334"},
        {1e-7f, "1e-07"},
        {16777216.0f, "16777216.0"},
        {3.4028235e38f, "3.4028235e+38"},
        {123456.7f, "123456.7"},
        {std::numeric_limits<float>::quiet_NaN(), "null"},
        {std::numeric_limits<float>::infinity(), "null"},
        {-std::numeric_limits<float>::infinity(), "null"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FloatJson(c.value).dump(), c.text) << c.text;
        // Null cannot be read as a number, so the round trip is skipped for the non-finite rows.
        // The sign of -0.0 is checked by the text alone, because -0.0 == 0.0.
        if (std::isfinite(c.value)) {
            // Reading the number back as a float gives the very same float.
            EXPECT_EQ(static_cast<float>(FloatJson(c.value).get<double>()), c.value);
        }
    }
    EXPECT_EQ(DoubleJson(std::nan("")).dump(), "null");
    EXPECT_EQ(DoubleJson(0.25).dump(), "0.25");
}

class ReportObjects : public ::testing::Test {
protected:
    ReportObjects() : world_(Silent(log_)) {}
    // Turns the echo off and hands the same log back, so it can be silenced inside the initializer
    // before the world receives it.
    static Log& Silent(Log& log) {
        log.SetEcho(false);
        return log;
    }
    // Must stay declared before world_: members are built in declaration order, and the world's
    // constructor argument is this log.
    Log log_;
    World world_;
};

TEST_F(ReportObjects, EveryFieldKindIsWritten) {
    SceneObject& level = world_.CreateObject("Level");
    SceneObject& bat = world_.CreateObject("Bat", &level);
    SceneObject& cave = world_.CreateObject("Cave Exit", &level);
    SceneObject& gone = world_.CreateObject("Gone", &level);
    ReportEveryKind& fields = bat.AddComponent<ReportEveryKind>();
    ReportEveryKind& other = cave.AddComponent<ReportEveryKind>();
    fields.target = cave;
    fields.buddy = other;
    auto clip = std::make_shared<ReportTestClip>();
    clip->SetPath("audio/bat.wav");
    fields.clip = clip;
    fields.waypoints = {Ref<SceneObject>(cave), Ref<SceneObject>(gone)};
    // Add returns an error text, and an empty one means that the target, method and argument were
    // accepted.
    ASSERT_EQ(fields.onHit.Add(other, "Hit", 2), "");
    // Gone is destroyed while the waypoints still refer to it. After a frame has run, that entry
    // must be written as null and keep its place in the list.
    world_.Destroy(gone);
    world_.RunFrame(1.0 / 60);

    const std::string expected =
        R"({"type":"ReportEveryKind","enabled":true,"fields":{"count":-3,"speed":0.1,"dead":false,)"
        R"("label":"Bat \"1\"","offset":[1.5,-2.0],"spot":[0.0,2.0,0.25],"tint":[1.0,0.5,0.0,1.0],"hits":8,)"
        R"("fade":[{"time":0.0,"value":1.0,"inSlope":-0.5,"outSlope":-0.5},)"
        R"({"time":2.0,"value":0.0,"inSlope":-0.5,"outSlope":-0.5}],"mood":2,"target":"Level/Cave Exit",)"
        R"("buddy":"Level/Cave Exit","clip":"audio/bat.wav","noClip":null,"steps":[1,2],)"
        R"("waypoints":["Level/Cave Exit",null],)"
        R"("onHit":[{"target":"Level/Cave Exit","component":"ReportEveryKind","method":"Hit","arg":2}],)"
        R"("broken":null}})";
    EXPECT_EQ(ComponentJson(fields).dump(), expected);
}

// The child's world position follows from its parent: local (0, 1, 0) times scale 2 plus (1, 0, 0)
// gives (1, 2, 0). The scale of 2 is inherited as well.
TEST_F(ReportObjects, ObjectEntryHasWorldPoseAndComponentsButNotTheTransform) {
    SceneObject& level = world_.CreateObject("Level");
    level.GetTransform().SetLocalScale({2, 2, 1});
    level.GetTransform().SetLocalPosition({1, 0, 0});
    SceneObject& player = world_.CreateObject("Player", &level);
    player.SetTag("Player");
    player.SetLayer(10);
    player.GetTransform().SetLocalPosition({0, 1, 0});
    player.GetTransform().SetLocalEulerAngles({0, 0, 90});
    player.AddComponent<ReportEveryKind>().SetEnabled(false);
    // Switching off the parent leaves the child's own flag on, so "active" stays true while
    // "activeInScene" becomes false.
    level.SetActive(false);

    ReportSources none;
    Json entry = ObjectJson(player, none);
    EXPECT_EQ(entry["path"], "Level/Player");
    EXPECT_EQ(entry["name"], "Player");
    EXPECT_EQ(entry["tag"], "Player");
    EXPECT_EQ(entry["layer"], 10);
    EXPECT_EQ(entry["active"], true);
    EXPECT_EQ(entry["activeInScene"], false);
    EXPECT_EQ(entry["position"].dump(), "[1.0,2.0,0.0]");
    EXPECT_EQ(entry["rotation"].dump(), "[0.0,0.0,90.0]");
    EXPECT_EQ(entry["scale"].dump(), "[2.0,2.0,1.0]");
    EXPECT_FALSE(entry.contains("velocity"));
    // One entry for the one added component: the transform is not listed, since its pose is
    // already in the object's own keys.
    ASSERT_EQ(entry["components"].size(), 1u);
    EXPECT_EQ(entry["components"][0]["type"], "ReportEveryKind");
    EXPECT_EQ(entry["components"][0]["enabled"], false);

    // Collects the keys in the order they are written, so the check covers their order and also
    // rules out extra ones.
    std::vector<std::string> keys;
    for (const auto& [key, value] : entry.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"path", "name", "tag", "layer", "active", "activeInScene",
                                              "position", "rotation", "scale", "components"}));
}

TEST_F(ReportObjects, VelocityOnlyForObjectsWithABody) {
    SceneObject& body = world_.CreateObject("Body");
    SceneObject& plain = world_.CreateObject("Plain");
    ReportSources sources;
    // An empty optional means the object has no body, and then the key is left out altogether
    // rather than written as null.
    sources.velocity = [&](const SceneObject& object) -> std::optional<Vector2> {
        if (&object == &body) return Vector2(0, -9.5f);
        return std::nullopt;
    };
    EXPECT_EQ(ObjectJson(body, sources)["velocity"].dump(), "[0.0,-9.5]");
    EXPECT_FALSE(ObjectJson(plain, sources).contains("velocity"));
}

}  // namespace
}  // namespace ember
