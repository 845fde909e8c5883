// Component types by name: fields, methods callable by name, base types, hooks.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/system/log.hpp"

namespace ember {
namespace {

// Two unrelated asset kinds, so that a field for one can be offered the other. The registry
// reports kAssetKind as the type name of an asset field.
class TestClip final : public Asset {
public:
    static constexpr std::string_view kAssetKind = "TestClip";
};
class TestSprite final : public Asset {
public:
    static constexpr std::string_view kAssetKind = "TestSprite";
};

/// A base type with fields of every kind and methods of every argument kind.
class Strider : public Behaviour {
public:
    // The values run from 0, so Gallop is 2, the number the field test writes through setInt.
    enum class Gait { Walk, Trot, Gallop };
    int lives = 3;
    float speed = 1;
    bool flying = false;
    std::string name = "strider";
    Vector2 heading{1, 0};
    Vector3 offset{0, 0, 0};
    Color tint;
    LayerMask ground;
    Gait gait = Gait::Walk;
    Ref<SceneObject> target;
    Ref<Strider> leader;
    AssetRef<TestClip> step;
    std::vector<float> stops;
    std::vector<Ref<SceneObject>> waypoints;
    // Not described as a field: tests read it directly to see whether Jump ran.
    int jumps = 0;

    static void Describe(TypeBuilder<Strider>& t) {
        t.Field("lives", &Strider::lives)
            .Field("speed", &Strider::speed)
            .Field("flying", &Strider::flying)
            .Field("name", &Strider::name)
            .Field("heading", &Strider::heading)
            .Field("offset", &Strider::offset)
            .Field("tint", &Strider::tint)
            .Field("ground", &Strider::ground)
            .Field("gait", &Strider::gait)
            .Field("target", &Strider::target)
            .Field("leader", &Strider::leader)
            .Field("step", &Strider::step)
            .Field("stops", &Strider::stops)
            .Field("waypoints", &Strider::waypoints)
            .Method("Jump", &Strider::Jump)
            .Method("SetLives", &Strider::SetLives)
            .Method("SetSpeed", &Strider::SetSpeed)
            .Method("Rename", &Strider::Rename)
            .Method("SetFlying", &Strider::SetFlying)
            .Method("CountJumps", &Strider::CountJumps);
    }
    void Jump() { ++jumps; }
    void SetLives(int value) { lives = value; }
    void SetSpeed(float value) { speed = value; }
    void Rename(const std::string& value) { name = value; }
    void SetFlying(bool value) { flying = value; }
    // Returns a value, unlike the other described methods, to cover a call by name whose result is
    // dropped.
    int CountJumps() { return jumps; }
    // The body does nothing; overriding the hook is what sets kHookFrame for this type and for
    // types derived from it.
    void OnFrame() override {}
};
EMBER_REGISTER_COMPONENT(Strider);

/// Takes the base's fields and methods and hides its "name" with one of its own.
class Sprinter final : public Strider {
public:
    float boost = 2;
    std::string title = "sprinter";
    int dashes = 0;
    static void Describe(TypeBuilder<Sprinter>& t) {
        // title is described under the name "name", which Strider already uses, so the field list
        // holds that name twice: the inherited entry first and this one last. A lookup by name on
        // Sprinter gives title, while the inherited member keeps its own storage.
        t.Base<Strider>().Field("boost", &Sprinter::boost).Field("name", &Sprinter::title).Method("Dash", &Sprinter::Dash);
    }
    void Dash() { ++dashes; }
    void OnLateFrame() override {}
};
EMBER_REGISTER_COMPONENT(Sprinter);

// Overrides no hook, so its expected hook mask is 0.
class Resting final : public Behaviour {
public:
    static void Describe(TypeBuilder<Resting>&) {}
};
EMBER_REGISTER_COMPONENT(Resting);

// Overrides the fixed-step hook alone, and derives straight from Behaviour, so its mask shows that
// one bit without any inherited ones.
class Stepper final : public Behaviour {
public:
    static void Describe(TypeBuilder<Stepper>&) {}
    void OnFixedStep() override {}
};
EMBER_REGISTER_COMPONENT(Stepper);

// Derives from Component rather than Behaviour, so the registry must list its fields but report
// isBehaviour as false.
class Plain final : public Component {
public:
    int value = 0;
    static void Describe(TypeBuilder<Plain>& t) { t.Field("value", &Plain::value); }
};
EMBER_REGISTER_COMPONENT(Plain);

class TypeRegistryTest : public ::testing::Test {
protected:
    TypeRegistryTest() { log.SetEcho(false); }
    template <class T>
    T& Add() {
        // Each call makes a new object, so two calls give two separate components, on different
        // objects.
        return world.CreateObject("Object").AddComponent<T>();
    }
    static const TypeInfo& Type(std::string_view name) {
        const TypeInfo* info = TypeRegistry::Builtin().Find(name);
        // A fatal ASSERT_NE does not compile in a function that returns a value, hence EXPECT_NE;
        // the streamed name tells which lookup failed.
        EXPECT_NE(info, nullptr) << name;
        return *info;
    }
    Log log;
    // Takes log by reference, so log has to be declared above it: members are constructed in order
    // of declaration and destroyed in reverse.
    World world{log};
};

TEST_F(TypeRegistryTest, TypesAreFoundByNameAndByCppType) {
    const TypeRegistry& registry = TypeRegistry::Builtin();
    const TypeInfo& strider = Type("Strider");
    EXPECT_EQ(strider.name, "Strider");
    EXPECT_EQ(strider.type, std::type_index(typeid(Strider)));
    EXPECT_TRUE(strider.isBehaviour);
    // Compares addresses, not contents: lookup by name and by C++ type must lead to the same
    // TypeInfo object.
    EXPECT_EQ(registry.Find(typeid(Strider)), &strider);
    EXPECT_EQ(registry.NameOf(typeid(Sprinter)), "Sprinter");
    // A type that is not registered gives an empty name rather than an error.
    EXPECT_EQ(registry.NameOf(typeid(int)), "");
    EXPECT_EQ(registry.Find("strider"), nullptr);  // names are exact
    EXPECT_FALSE(Type("Plain").isBehaviour);
    // Transform is not registered in these tests, so the built-in registry has to carry the
    // platform's own types as well.
    EXPECT_NE(registry.Find("Transform"), nullptr);
    std::vector<const TypeInfo*> all = registry.All();
    // Sorting by name makes the list independent of the order in which the registrations ran.
    EXPECT_TRUE(std::is_sorted(all.begin(), all.end(), [](auto* a, auto* b) { return a->name < b->name; }));
    EXPECT_NE(std::find(all.begin(), all.end(), &strider), all.end());
}

TEST_F(TypeRegistryTest, CreateMakesTheTypeAndAddingItRecordsTheType) {
    // create gives a component that belongs to the caller and sits on no object yet. Its type is
    // checked before the move, because made is empty afterwards and only added may be used.
    std::unique_ptr<Component> made = Type("Sprinter").create();
    ASSERT_NE(dynamic_cast<Sprinter*>(made.get()), nullptr);
    Component& added = world.CreateObject("A").AddComponent(std::move(made));
    EXPECT_EQ(added.TypeName(), "Sprinter");
    EXPECT_EQ(Add<Strider>().Type(), &Type("Strider"));
}

struct KindCase {
    const char* field;
    FieldKind kind;
    const char* typeName;
};

// Combines the fixture's world and helpers with one KindCase for each run.
class FieldKindTest : public TypeRegistryTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(FieldKindTest, FieldHasItsKindAndAddress) {
    const KindCase& c = GetParam();
    const FieldInfo* field = Type("Strider").FindField(c.field);
    // Fatal, because the lines below dereference the field.
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->ops->kind, c.kind);
    EXPECT_EQ(field->ops->typeName, c.typeName);
    Strider& strider = Add<Strider>();
    void* address = field->address(strider);
    // The address must fall within the bytes of this very object, from its start up to but not
    // including start plus sizeof(Strider). That rules out a pointer to a copy or to another
    // instance, but not one to the wrong member of the same object.
    EXPECT_GE(static_cast<char*>(address), reinterpret_cast<char*>(&strider));
    EXPECT_LT(static_cast<char*>(address), reinterpret_cast<char*>(&strider) + sizeof(Strider));
}

// An asset field reports its asset kind as type name, here "TestClip", while both arrays report
// "array" whatever they hold. The field name becomes the test name, so a field may be listed only
// once and must be made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Fields, FieldKindTest,
    ::testing::Values(KindCase{"lives", FieldKind::Int, "int"}, KindCase{"speed", FieldKind::Float, "float"},
                      KindCase{"flying", FieldKind::Bool, "bool"}, KindCase{"name", FieldKind::String, "string"},
                      KindCase{"heading", FieldKind::Vector2, "vector2"},
                      KindCase{"offset", FieldKind::Vector3, "vector3"}, KindCase{"tint", FieldKind::Color, "color"},
                      KindCase{"ground", FieldKind::LayerMask, "layermask"},
                      KindCase{"gait", FieldKind::Enum, "enum"}, KindCase{"target", FieldKind::ObjectRef, "object"},
                      KindCase{"leader", FieldKind::ComponentRef, "component"},
                      KindCase{"step", FieldKind::Asset, "TestClip"}, KindCase{"stops", FieldKind::Array, "array"},
                      KindCase{"waypoints", FieldKind::Array, "array"}),
    [](const auto& info) { return std::string(info.param.field); });

TEST_F(TypeRegistryTest, FieldOpsReadAndWriteThroughTheAddress) {
    Strider& strider = Add<Strider>();
    const TypeInfo& type = Type("Strider");
    *static_cast<float*>(type.FindField("speed")->address(strider)) = 4.5f;
    EXPECT_EQ(strider.speed, 4.5f);

    // The ops work on an untyped address, so the caller must pair them with a field of the same
    // type. An enum is read and written as an int: 2 stores Gallop and reads back as 2.
    const FieldOps& gait = *type.FindField("gait")->ops;
    gait.setInt(type.FindField("gait")->address(strider), 2);
    EXPECT_EQ(strider.gait, Strider::Gait::Gallop);
    EXPECT_EQ(gait.getInt(&strider.gait), 2);

    const FieldOps& stops = *type.FindField("stops")->ops;
    // Growing from empty to 3 gives {0, 0, 0}; writing 7 at index 2 then gives {0, 0, 7}. The
    // pointer from at leads into the vector's storage, so it should not be kept across a resize.
    stops.resize(&strider.stops, 3);
    *static_cast<float*>(stops.at(&strider.stops, 2)) = 7;
    EXPECT_EQ(stops.size(&strider.stops), 3u);
    EXPECT_EQ(strider.stops, (std::vector<float>{0, 0, 7}));
    EXPECT_EQ(stops.element->kind, FieldKind::Float);
    EXPECT_EQ(type.FindField("waypoints")->ops->element->kind, FieldKind::ObjectRef);

    Strider copy;
    type.FindField("name")->ops->copy(&strider.name, &copy.name);
    EXPECT_EQ(copy.name, "strider");
}

TEST_F(TypeRegistryTest, ReferenceFieldsRefuseTheWrongKind) {
    Strider& strider = Add<Strider>();
    Strider& other = Add<Strider>();
    const FieldOps& leader = *Type("Strider").FindField("leader")->ops;
    EXPECT_EQ(leader.target, &typeid(Strider));
    // A Transform is a component but not a Strider, so setRef returns false, and the field stays
    // null as the next line checks.
    EXPECT_FALSE(leader.setRef(&strider.leader, &other.GetTransform()));
    EXPECT_EQ(strider.leader.Get(), nullptr);
    EXPECT_TRUE(leader.setRef(&strider.leader, &other));
    EXPECT_EQ(leader.getRef(&strider.leader), &other);
    // findOn takes an object and gives the component on it that matches the field's target type.
    EXPECT_EQ(leader.findOn(other.GetObject()), &other);
    // Null is accepted for a reference of any target type and clears the field, so false from
    // setRef means a wrong kind, not an empty reference.
    EXPECT_TRUE(leader.setRef(&strider.leader, nullptr));
    EXPECT_FALSE(strider.leader);

    const FieldOps& target = *Type("Strider").FindField("target")->ops;
    EXPECT_FALSE(target.setRef(&strider.target, &other));  // a component is not an object
    EXPECT_TRUE(target.setRef(&strider.target, &other.GetObject()));
    EXPECT_EQ(strider.target.Get(), &other.GetObject());

    const FieldOps& step = *Type("Strider").FindField("step")->ops;
    // Refused because the field holds TestClip; a shared base class of Asset is not enough.
    EXPECT_FALSE(step.setAsset(&strider.step, std::make_shared<TestSprite>()));
    auto clip = std::make_shared<TestClip>();
    EXPECT_TRUE(step.setAsset(&strider.step, clip));
    EXPECT_EQ(step.getAsset(&strider.step), clip.get());
}

struct CallCase {
    const char* method;
    MethodArg arg;
    ArgKind kind;
    // A plain function pointer, so the lambdas given for it cannot capture anything.
    bool (*check)(const Strider&);
};

class CallByNameTest : public TypeRegistryTest, public ::testing::WithParamInterface<CallCase> {};

TEST_P(CallByNameTest, ArgumentReachesTheMethod) {
    const CallCase& c = GetParam();
    // A fresh component for each case, so a check such as jumps == 1 means exactly one call.
    Strider& strider = Add<Strider>();
    EXPECT_EQ(Type("Strider").FindMethod(c.method)->arg, c.kind);
    // An empty string means the call was made; otherwise the text is the reason it was not.
    EXPECT_EQ(CallMethodByName(strider, c.method, c.arg), "");
    EXPECT_TRUE(c.check(strider));
}

// The float 4.9 reaches an int parameter as 4: it is cut, not rounded. SetSpeed and SetLives each
// appear twice, so the index is added to keep test names unique, as in SetSpeed_2 and SetSpeed_5.
INSTANTIATE_TEST_SUITE_P(
    Methods, CallByNameTest,
    ::testing::Values(CallCase{"Jump", {}, ArgKind::None, [](const Strider& s) { return s.jumps == 1; }},
                      CallCase{"SetLives", 7, ArgKind::Int, [](const Strider& s) { return s.lives == 7; }},
                      CallCase{"SetSpeed", 2.5f, ArgKind::Float, [](const Strider& s) { return s.speed == 2.5f; }},
                      CallCase{"Rename", std::string("Bob"), ArgKind::String,
                               [](const Strider& s) { return s.name == "Bob"; }},
                      CallCase{"SetFlying", true, ArgKind::Bool, [](const Strider& s) { return s.flying; }},
                      // Numbers convert among themselves, as widget values do.
                      CallCase{"SetSpeed", 3, ArgKind::Float, [](const Strider& s) { return s.speed == 3.0f; }},
                      CallCase{"SetLives", 4.9f, ArgKind::Int, [](const Strider& s) { return s.lives == 4; }},
                      // A result is ignored.
                      CallCase{"CountJumps", {}, ArgKind::None, [](const Strider& s) { return s.jumps == 0; }}),
    [](const auto& info) { return std::string(info.param.method) + "_" + std::to_string(info.index); });

TEST_F(TypeRegistryTest, CallOfAnUnknownMethodOrOnAnUnregisteredTypeSaysWhy) {
    Strider& strider = Add<Strider>();
    std::string why = CallMethodByName(strider, "Fly");
    EXPECT_NE(why.find("Strider has no method \"Fly\""), std::string::npos) << why;
    EXPECT_NE(CallMethodByName(strider, "jump"), "");  // exact names
    // A component can be added to an object without being registered; only the call by name needs
    // the registry entry, and its absence is reported before any method is looked up.
    class Unregistered final : public Behaviour {};
    EXPECT_EQ(CallMethodByName(Add<Unregistered>(), "Jump"), "the component's type is not registered");
    // None of the refused calls ran Jump, not even the one that differs from it only in case.
    EXPECT_EQ(strider.jumps, 0);
}

TEST_F(TypeRegistryTest, BaseFieldsComeFirstAndADerivedFieldHidesTheBaseOne) {
    const TypeInfo& sprinter = Type("Sprinter");
    const TypeInfo& strider = Type("Strider");
    // Strider describes 14 fields and Sprinter must have 16: "boost" and its own "name" are added,
    // and the hidden base field is still counted. Fatal, because the loop below indexes both lists
    // by Strider's size.
    ASSERT_EQ(sprinter.fields.size(), strider.fields.size() + 2);
    for (std::size_t i = 0; i < strider.fields.size(); ++i) EXPECT_EQ(sprinter.fields[i].name, strider.fields[i].name);
    EXPECT_EQ(sprinter.fields.back().name, "name");

    Sprinter& s = Add<Sprinter>();
    // An inherited field must resolve to the Strider part of the Sprinter, not merely to the same
    // name.
    EXPECT_EQ(sprinter.FindField("lives")->address(s), &s.lives);
    EXPECT_EQ(sprinter.FindField("boost")->address(s), &s.boost);
    EXPECT_EQ(sprinter.FindField("name")->address(s), &s.title);
    // Describing a derived type must leave the base type's entry unchanged.
    EXPECT_EQ(strider.FindField("boost"), nullptr);
}

TEST_F(TypeRegistryTest, BaseMethodsAreCallableOnTheDerivedType) {
    Sprinter& s = Add<Sprinter>();
    EXPECT_EQ(CallMethodByName(s, "Jump"), "");
    EXPECT_EQ(CallMethodByName(s, "SetLives", 9), "");
    EXPECT_EQ(CallMethodByName(s, "Dash"), "");
    EXPECT_EQ(s.jumps, 1);
    EXPECT_EQ(s.lives, 9);
    EXPECT_EQ(s.dashes, 1);
    // Inheritance runs one way: a method added by Sprinter is unknown on a plain Strider.
    EXPECT_NE(CallMethodByName(Add<Strider>(), "Dash"), "");
}

struct HookCase {
    const char* type;
    std::uint8_t hooks;
};

class HookDetectionTest : public TypeRegistryTest, public ::testing::WithParamInterface<HookCase> {};

TEST_P(HookDetectionTest, OnlyOverriddenHooksAreCalled) {
    // The mask is checked twice, first on the registered type and then on a component made from
    // it, which must agree.
    EXPECT_EQ(Type(GetParam().type).hooks, GetParam().hooks);
    const TypeInfo& type = Type(GetParam().type);
    // The static_cast is valid because every type in the case list derives from Behaviour; a case
    // for Plain would break it.
    auto& behaviour = static_cast<Behaviour&>(world.CreateObject("A").AddComponent(type.create()));
    EXPECT_EQ(behaviour.Hooks(), GetParam().hooks);
}

INSTANTIATE_TEST_SUITE_P(Types, HookDetectionTest,
                         ::testing::Values(HookCase{"Strider", kHookFrame},
                                           // Inherits the frame hook, adds the late one.
                                           HookCase{"Sprinter", kHookFrame | kHookLateFrame},
                                           HookCase{"Resting", 0}, HookCase{"Stepper", kHookFixedStep}),
                         [](const auto& info) { return std::string(info.param.type); });

// Field access and the recorded type name do not depend on the type being a Behaviour.
TEST_F(TypeRegistryTest, PlainComponentFieldsAreRegisteredToo) {
    Plain& plain = Add<Plain>();
    EXPECT_EQ(Type("Plain").FindField("value")->address(plain), &plain.value);
    EXPECT_EQ(plain.TypeName(), "Plain");
}

}  // namespace
}  // namespace ember
