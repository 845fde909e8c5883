/*
 * Works the touch layout editor by calling its handlers directly, then reads the outcome from the
 * scene, the log, the store and save.json. The fixture stages four editable controls beside a
 * separate live jump button, and the save component holds references to all of them. Places come
 * from the file at start, change by dragging and return to the file on a save. The size tests add
 * a slider and a panel to the same controls, where a tap picks the control that the slider then
 * scales.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/store/store.hpp"
#include "platform/system/log.hpp"
#include "platform/ui/pointer_receiver.hpp"
#include "platform/ui/slider.hpp"
#include "save/store_keys.hpp"
#include "tests/unit/touch/touch_fixture.hpp"
#include "touch/change_controls_mobile.hpp"
#include "touch/change_size_controls.hpp"
#include "touch/save_controls.hpp"

namespace ember::test {
namespace {

/// The editor: an editable control per tag, the live jump button of the scene, the save panel.
class LayoutEditor : public TouchScreen {
protected:
    // The file has to be written before Live() and the first frame: the controls are made at (0,
    // 0), and the start moves them to the saved places. The pivot sets where the parent's local
    // origin lies, which the drag bounds depend on.
    void Build(Vector2 screenPivot = {0.5f, 0.5f}) {
        WriteSave(WriteControls(DefaultControls(), false));
        SceneObject& screen = Screen(screenPivot);
        const char* tags[] = {"Jump", "Attack", "Collect", "Joystick"};
        for (int i = 0; i < 4; ++i) {
            editable[i] = &Control(screen, tags[i], {0, 0});
            editable[i]->AddComponent<ChangeControlsMobile>();
        }
        // Shares its tag with editable[0] but has no ChangeControlsMobile, so it stays at (0, 0)
        // until a save moves it.
        liveJump = &Control(screen, "Jump", {0, 0});
        panel = &Staged("PanelSave");
        // Hidden at first, so a panel found active was opened by the save.
        panel->SetActive(false);
        save = &Staged("Save").AddComponent<SaveControls>();
        save->Jump = editable[0];
        save->Attack = editable[1];
        save->Collect = editable[2];
        save->JoyStick = editable[3];
        save->JumpMap = liveJump;
        save->PanelSave = panel;
        Live();
        Frames(1);
    }
    // Hands the control a finished move without going through the pointer system; fields of the
    // info other than these two keep their defaults.
    void Drag(SceneObject& control, Vector2 delta) {
        PointerInfo info;
        info.delta = delta;
        info.dragging = true;
        control.GetComponent<ChangeControlsMobile>()->OnDragMove(info);
    }

    // Indexed in the order of the tags in Build: 0 Jump, 1 Attack, 2 Collect, 3 Joystick.
    SceneObject* editable[4] = {};
    SceneObject* liveJump = nullptr;
    SceneObject* panel = nullptr;
    SaveControls* save = nullptr;
};

TEST_F(LayoutEditor, SavingStoresTheDraggedPlaceMovesTheLiveControlAndResetRestoresTheStart) {
    Build();
    EXPECT_EQ(Anchored(*editable[0]), Vector2(-58, 212));  // placed from the file at start
    EXPECT_EQ(Scale(*editable[0]), Vector3(1.8f, 1.8f, 0));
    // From (-58, 212) this leads to (-58 - 242, 212 - 112) = (-300, 100), inside the bounds, so
    // nothing is cut off.
    Drag(*editable[0], {-242, -112});
    save->SaveControl();

    const std::string written = ReadSave().value_or("");
    // Build wrote the compact form, so the line break and indent found here come from the save.
    EXPECT_NE(written.find("\n        \"newX\": -300.0,"), std::string::npos) << written;
    std::vector<UIControl> controls = SavedControls();
    ASSERT_EQ(controls.size(), 4u);
    // Only newX and newY change. The start, x and y, stays in the record, which is what lets a
    // reset go back to it.
    EXPECT_EQ(controls[0], (UIControl{"Jump", 0, -58, 212, -300, 100, 1.8f, 1.8f, 1.8f, 1.8f}));
    EXPECT_EQ(controls[1], DefaultControls()[1]);
    EXPECT_EQ(Anchored(*liveJump), Vector2(-300, 100));
    EXPECT_TRUE(panel->ActiveSelf());
    // The parent is 1280 wide with its origin at the centre, so the anchor on its right edge is at
    // 640, and 640 - 300 = 340.
    EXPECT_TRUE(Logged(LogLevel::Info, "340localJump"));  // local: from the parent's centre, not the anchor

    save->ResetControls();
    EXPECT_EQ(Anchored(*editable[0]), Vector2(-58, 212));
    EXPECT_EQ(ReadSave(), written);  // reset writes nothing until the next save
    save->SaveControl();
    EXPECT_EQ(SavedControls()[0], DefaultControls()[0]);
}

TEST_F(LayoutEditor, SavingAppendsARecordTheFileLacks) {
    Build();
    std::vector<UIControl> three = DefaultControls();
    three.erase(three.begin() + 2);  // no Collect
    WriteSave(WriteControls(three, false));
    editable[2]->GetTransform().SetLocalPosition({-400, 30, 0});
    save->SaveControl();
    const std::vector<UIControl> controls = SavedControls();
    // The added record goes to the end, index 3, and not back to index 2 where the default list
    // has it.
    ASSERT_EQ(controls.size(), 4u);
    EXPECT_EQ(controls[3].tag, "Collect");
    // With no earlier record to take a start from, the present place serves as both the start and
    // the moved place.
    EXPECT_EQ(controls[3].x, controls[3].newX);
    EXPECT_TRUE(Logged(LogLevel::Info, "entramos"));
}

TEST_F(LayoutEditor, SavingWithoutAFileWritesNothingAndShowsNoConfirmation) {
    Build();
    // Removed only after Build, so the controls have started normally and the save alone meets the
    // missing file.
    std::filesystem::remove(SaveFile());
    save->SaveControl();
    EXPECT_FALSE(ReadSave());
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_TRUE(Logged(LogLevel::Error, "does not exist"));
}

TEST_F(LayoutEditor, DragsStopAtTheBoundsOfTheControlsSizeAndParent) {
    Build();
    // The control covers 100 * 1.8 = 180 units a side and is anchored at the parent's lower-right
    // corner. So x may run from 180 - 1280 = -1100 to 0 and y from 0 to 720 - 180 = 540; each drag
    // of 5000 overshoots and is held at the bound.
    SceneObject& jump = *editable[0];  // 100 x 100 at scale 1.8 in 1280 x 720
    Drag(jump, {5000, 0});
    EXPECT_EQ(Anchored(jump).x, 0);
    Drag(jump, {0, 5000});
    EXPECT_EQ(Anchored(jump).y, 720 - 180);
    Drag(jump, {-5000, -5000});
    EXPECT_EQ(Anchored(jump), Vector2(180 - 1280, 0));
}

TEST_F(LayoutEditor, StickStopsAQuarterOutsideItsParentsCorner) {
    Build({0, 0});  // parent pivot at its lower-left: its corner is (0, 0)
    SceneObject& stick = *editable[3];  // scale 1.2
    // The stick covers 100 * 1.2 = 120 units a side. Dragged far down and left it stops at 120 / 4
    // = 30 across but 120 / 3 = 40 up: the two axes have different margins.
    Drag(stick, {-5000, -5000});
    EXPECT_FLOAT_EQ(Anchored(stick).x, 100 * 1.2f * 0.25f);
    EXPECT_FLOAT_EQ(Anchored(stick).y, 100 * 1.2f / 3);
}

// With the parent's pivot at its centre the stick's own bounds reach half a screen past the left
// edge; a control out there could never be dragged back.
TEST_F(LayoutEditor, NoDragTakesAControlsCentreOffItsParent) {
    Build();
    SceneObject& stick = *editable[3];
    Drag(stick, {-5000, -5000});
    const RectArea area = stick.GetComponent<Rectangle>()->AreaInParent();
    const RectArea parent = stick.GetComponent<Rectangle>()->ParentRect()->Area();
    // The parent's x and y are its lower-left corner, (-640, -360) with a centred pivot. The stick
    // may hang half over the edge, but its centre stops on the corner.
    EXPECT_FLOAT_EQ(area.Center().x, parent.x);
    EXPECT_FLOAT_EQ(area.Center().y, parent.y);
}

TEST(SizeSliderTenths, HalvesGoToTheEvenTenth) {
    // 1.25 is 12.5 tenths and goes down to 12, while 1.35 is 13.5 and goes up to 14. Rounding
    // halves upward would turn the first into 1.3.
    const std::pair<float, float> cases[] = {{1.25f, 1.2f}, {1.35f, 1.4f}, {1.0f, 1.0f}, {0.54f, 0.5f}, {1.96f, 2.0f}};
    for (const auto& [value, tenths] : cases) EXPECT_FLOAT_EQ(ChangeSizeControls::ToTenths(value), tenths) << value;
}

class SizePanel : public LayoutEditor {
protected:
    void BuildPanel() {
        Build();
        SceneObject& sliderObject = Staged("SizeSlider");
        sliderObject.AddComponent<Rectangle>().SetSizeOffset({300, 40});
        slider = &sliderObject.AddComponent<Slider>();
        SceneObject& panelObject = Staged("SizePanel");
        size = &panelObject.AddComponent<ChangeSizeControls>();
        size->sizeSlider = slider;
        size->Jump = editable[0];
        size->Attack = editable[1];
        size->Collect = editable[2];
        size->Joystick = editable[3];
        // The controls went live in Build, before this panel existed, so the link to it is made
        // here.
        for (SceneObject* control : editable) control->GetComponent<ChangeControlsMobile>()->panelUI = &panelObject;
        Live();
        Frames(1);
    }
    void Open(int control) { editable[control]->GetComponent<ChangeControlsMobile>()->OnButtonClick(); }
    /// A move of the player: the change event, then the call the level data binds to it.
    void Move(float value) {
        slider->SetValue(value);
        size->OnSizeSliderValueChanged();
    }
    Slider* slider = nullptr;
    ChangeSizeControls* size = nullptr;
};

TEST_F(SizePanel, SliderScalesTheTappedControlFromItsStartingSize) {
    BuildPanel();
    EXPECT_EQ(slider->MinValue(), 0.5f);
    EXPECT_EQ(slider->MaxValue(), 2.0f);
    Open(0);
    EXPECT_EQ(store->GetString(keys::kActualButton), "Jump");
    EXPECT_EQ(slider->Value(), 1.0f);
    EXPECT_FALSE(size->firstUpdate);
    EXPECT_TRUE(size->changedByCode);  // the first change seen clears only firstUpdate
    EXPECT_TRUE(Logged(LogLevel::Info, "El slider fue modificado por interacción del usuario."));
    // The factor applies to the starting scale: 1.8 * 2 = 3.6, and z stays 0.
    Move(2);
    EXPECT_EQ(Scale(*editable[0]), Vector3(3.6f, 3.6f, 0));
    EXPECT_TRUE(Logged(LogLevel::Info, "El slider fue modificado por código."));
    size->changedByCode = true;  // a change made by code rescales nothing
    // If this value were applied, the scale would drop to 1.8 * 0.5 = 0.9.
    slider->SetValueSilently(0.5f);
    size->OnSizeSliderValueChanged();
    EXPECT_EQ(Scale(*editable[0]), Vector3(3.6f, 3.6f, 0));

    save->SaveControl();
    Open(3);  // another control: its tag is stored before the slider is set
    EXPECT_EQ(store->GetString(keys::kActualButton), "Joystick");
    EXPECT_EQ(slider->Value(), 1.0f);
    Open(0);  // resized before: the slider shows 1.5 whatever the size
    EXPECT_EQ(slider->Value(), 1.5f);
}

}  // namespace
}  // namespace ember::test
