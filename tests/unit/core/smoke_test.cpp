/*
 * Drives one world through creation, a delayed call by name, cloning, switching off and
 * destruction, then compares the callback order with a fixed list. Callbacks append lines through
 * a file-wide pointer, so it must be set before the first component is added and stay set until
 * the world is gone.
 */
#include <gtest/gtest.h>

#include "platform/core/world.hpp"
#include "platform/scene/type_registry.hpp"
#include "platform/system/log.hpp"

namespace ember {
namespace {

std::vector<std::string>* journal = nullptr;

class Recorder final : public Behaviour {
public:
    std::string label = "r";
    Ref<SceneObject> target;
    static void Describe(TypeBuilder<Recorder>& t) {
        t.Field("label", &Recorder::label).Field("target", &Recorder::target).Method("Ping", &Recorder::Ping);
    }
    void Ping() { journal->push_back(label + ".ping"); }
    void OnCreate() override { journal->push_back(label + ".create"); }
    void OnEnable() override { journal->push_back(label + ".enable"); }
    void OnStart() override { journal->push_back(label + ".start"); }
    void OnFrame() override { journal->push_back(label + ".frame"); }
    void OnDisable() override { journal->push_back(label + ".disable"); }
    void OnDestroy() override { journal->push_back(label + ".destroy"); }
};
EMBER_REGISTER_COMPONENT(Recorder);

TEST(CoreSmoke, BasicLifecycle) {
    std::vector<std::string> lines;
    journal = &lines;
    Log log;
    log.SetEcho(false);
    {
        // The inner scope destroys the world while the journal is still set, because its teardown
        // logs the last line, a.destroy.
        World world(log);
        SceneObject& a = world.CreateObject("A");
        // AddComponent has already run the create and enable calls by now, so those two are logged
        // with the default label "r".
        a.AddComponent<Recorder>().label = "a";
        world.RunFrame(1.0 / 60);
        a.GetComponent<Recorder>()->InvokeLater("Ping", 0.05f);
        for (int i = 0; i < 4; ++i) world.RunFrame(1.0 / 60);
        SceneObject& copy = world.Clone(a);
        // The clone logged its create and enable as "a", the copied label; lines from its start
        // call onwards read "b".
        copy.GetComponent<Recorder>()->label = "b";
        world.RunFrame(1.0 / 60);
        a.SetActive(false);
        world.Destroy(copy);
        world.RunFrame(1.0 / 60);
    }
    // The timed call is due 0.05 s after frame 0, which frame 3 reaches; the copy starts before
    // any frame call of the frame after it was made.
    std::vector<std::string> expected = {"r.create", "r.enable", "a.start", "a.frame", "a.frame", "a.frame",
                                         "a.frame", "a.ping", "a.frame", "a.create", "a.enable", "b.start",
                                         "a.frame", "b.frame", "a.disable", "b.frame", "b.disable",
                                         "b.destroy", "a.destroy"};
    EXPECT_EQ(lines, expected);
    journal = nullptr;
}

}  // namespace
}  // namespace ember
