#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/scene_object.hpp"
#include "platform/core/world.hpp"
#include "platform/system/log.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/pointer_receiver.hpp"
#include "platform/ui/rectangle.hpp"
#include "platform/ui/ui_system.hpp"

namespace ember::ui_test {

/// Notes every pointer call it gets, e.g. "press", "drag 10,0", "hover-end".
class Probe final : public Component, public PointerReceiver {
public:
    std::vector<std::string> calls;

    void OnHoverStart(const PointerInfo&) override { calls.push_back("hover-start"); }
    void OnHoverEnd(const PointerInfo&) override { calls.push_back("hover-end"); }
    void OnPress(const PointerInfo&) override { calls.push_back("press"); }
    void OnRelease(const PointerInfo&) override { calls.push_back("release"); }
    void OnTap(const PointerInfo&) override { calls.push_back("tap"); }
    void OnDragStart(const PointerInfo&) override { calls.push_back("drag-start"); }
    void OnDragMove(const PointerInfo& info) override {
        calls.push_back("drag " + Number(info.delta.x) + "," + Number(info.delta.y));
    }
    void OnDragEnd(const PointerInfo&) override { calls.push_back("drag-end"); }

private:
    static std::string Number(float v) {
        std::string s = std::to_string(v);
        s.erase(s.find_last_not_of('0') + 1);
        if (s.back() == '.') s.pop_back();
        return s;
    }
};

/// A world with a UiSystem on a 1920 x 1080 screen and one canvas designed for it (scale 1), so
/// that design units are screen pixels. Widgets are placed by their lower-left corner on screen.
class UiTest : public ::testing::Test {
protected:
    UiTest() {
        log.SetEcho(false);
        world.Provide(ui);
        world.AddSystem(ui);
        ui.SetScreenSize({1920, 1080});
        canvas = &world.CreateObject("Canvas").AddComponent<Canvas>();
    }
    // Widgets tell the UiSystem when they go; let them go while it is still there.
    ~UiTest() override { world.ClearScene(); }

    /// A rectangle anchored at its parent's lower-left corner, with its pivot at its own.
    Rectangle& Place(const std::string& name, RectArea area, SceneObject* parent = nullptr) {
        SceneObject& object = world.CreateObject(name, parent ? parent : &canvas->GetObject());
        Rectangle& rect = object.AddComponent<Rectangle>();
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetPivot({0, 0});
        rect.SetSizeOffset(area.Size());
        rect.SetAnchoredPosition(area.Min());
        return rect;
    }
    /// A placed object with an image (a pointer target) and whatever widget `T` is.
    template <class T>
    T& Widget(const std::string& name, RectArea area, SceneObject* parent = nullptr) {
        SceneObject& object = Place(name, area, parent).GetObject();
        object.AddComponent<Image>();
        return object.AddComponent<T>();
    }
    Probe& ProbeAt(const std::string& name, RectArea area, SceneObject* parent = nullptr) {
        return Widget<Probe>(name, area, parent);
    }
    void Click(Vector2 at) {
        ui.PointerDown(at);
        ui.PointerUp(at);
    }
    bool LoggedWarning(const std::string& fragment) const {
        for (const LogEntry& entry : log.Entries()) {
            if (entry.level == LogLevel::Warning && entry.message.find(fragment) != std::string::npos) return true;
        }
        return false;
    }

    Log log;
    World world{log};
    UiSystem ui{world};
    Canvas* canvas = nullptr;
};

using Calls = std::vector<std::string>;

}  // namespace ember::ui_test
