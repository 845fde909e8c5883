#pragma once
#include <string>
#include <vector>

#include "platform/audio/audio_clip.hpp"
#include "platform/core/behaviour.hpp"
#include "platform/core/event_list.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/physics/rigidbody_2d.hpp"
#include "platform/render/animator_controller.hpp"
#include "platform/render/sprite.hpp"
#include "platform/system/curve.hpp"

namespace ember::fuzz {

class FuzzDataRoot;

enum class FuzzMood { Calm = 0, Cross = 2 };

/// The target of events and component references.
class FuzzTarget final : public Behaviour {
public:
    int calls = 0;
    static void Describe(TypeBuilder<FuzzTarget>& t) {
        t.Method("Ping", &FuzzTarget::Ping)
            .Method("Count", &FuzzTarget::Count)
            .Method("Scale", &FuzzTarget::Scale)
            .Method("Say", &FuzzTarget::Say)
            .Method("Flag", &FuzzTarget::Flag);
    }
    void Ping() { ++calls; }
    void Count(int) { ++calls; }
    void Scale(float) { ++calls; }
    void Say(std::string) { ++calls; }
    void Flag(bool) { ++calls; }
};

/// A field of every kind a file can set; fires its event list when it starts.
class FuzzKinds final : public Behaviour {
public:
    int count = 0;
    float speed = 0;
    bool on = false;
    std::string label;
    Vector2 v2{0, 0};
    Vector3 v3{0, 0, 0};
    Color tint;
    LayerMask mask;
    Curve curve;
    FuzzMood mood = FuzzMood::Calm;
    Ref<SceneObject> other;
    Ref<FuzzTarget> target;
    Ref<Transform> anchor;
    Ref<Rigidbody2D> body;
    AssetRef<Sprite> sprite;
    AssetRef<AudioClip> clip;
    AssetRef<AnimatorController> controller;
    std::vector<int> numbers;
    std::vector<float> weights;
    std::vector<Ref<SceneObject>> others;
    std::vector<Vector2> points;
    std::vector<std::string> names;
    EventList onStart;
    static void Describe(TypeBuilder<FuzzKinds>& t) {
        t.Field("count", &FuzzKinds::count)
            .Field("speed", &FuzzKinds::speed)
            .Field("on", &FuzzKinds::on)
            .Field("label", &FuzzKinds::label)
            .Field("v2", &FuzzKinds::v2)
            .Field("v3", &FuzzKinds::v3)
            .Field("tint", &FuzzKinds::tint)
            .Field("mask", &FuzzKinds::mask)
            .Field("curve", &FuzzKinds::curve)
            .Field("mood", &FuzzKinds::mood)
            .Field("other", &FuzzKinds::other)
            .Field("target", &FuzzKinds::target)
            .Field("anchor", &FuzzKinds::anchor)
            .Field("body", &FuzzKinds::body)
            .Field("sprite", &FuzzKinds::sprite)
            .Field("clip", &FuzzKinds::clip)
            .Field("controller", &FuzzKinds::controller)
            .Field("numbers", &FuzzKinds::numbers)
            .Field("weights", &FuzzKinds::weights)
            .Field("others", &FuzzKinds::others)
            .Field("points", &FuzzKinds::points)
            .Field("names", &FuzzKinds::names)
            .Field("onStart", &FuzzKinds::onStart)
            .Method("Ping", &FuzzKinds::Ping);
    }
    void OnStart() override {
        curve.Evaluate(speed);
        onStart.Invoke();
    }
    void Ping() {}
};

/// Writes what scene files and maps may use into `data`: the prefabs "Coin" (a child, references
/// inside it), "enemies/Bat" (a body, a box, an animator, a sound), "Variant" (Coin with
/// overrides), "Loop" (instances itself) and "Broken" (not JSON); the assets "sprites/bat.json",
/// "animations/bat.json", "audio/sfx/jump.wav"; the tile set "levels/small_tiles.tsj" (8 tiles of
/// 16x16 in a 64x32 picture; tile 3 does not collide, tile 4 is a "Coin"); and physics layers 8 "Ground",
/// 9 "Pickups", 10 "Player", 11 "Enemy".
void WriteGameFixtures(const FuzzDataRoot& data);

}  // namespace ember::fuzz
