/*
 * Builds one page of the map when the object is created, in a single pass over the levels the
 * level list gives for that page. For each level it clones the button template first and the
 * column template second, because the column entry's presses are pointed at the button just made.
 * The objects in `after` then take the rows below, and the gathered buttons are handed to the
 * arrow in the same top-to-bottom order. The two free helpers only touch a fresh copy: one
 * rewrites its press bindings, the other its label.
 */
#include "menus/level_map_page.hpp"

#include <string>

#include "menus/level_selection.hpp"
#include "menus/selection_arrow.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/scene/level_list.hpp"
#include "platform/system/log.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/rectangle.hpp"
#include "platform/ui/text_label.hpp"

namespace ember {
namespace {

constexpr std::string_view kPressMethod = "PressSelection";
constexpr std::string_view kNumberMark = "{n}";

// The copy's calls of PressSelection go to `target` (when given) with the level's number.
void PointPresses(Button* button, int level, LevelSelection* target) {
    if (!button) return;
    for (EventBinding& binding : button->onClickBindings.Bindings()) {
        if (binding.method != kPressMethod) continue;
        // Bindings to other methods keep their argument and target; with a null `target` only the
        // number changes.
        binding.arg = level;
        if (target) binding.target.Reset(target);
    }
}

// The copy's label says the level's number where its template's says "{n}", in the player's
// language ("Level 9", "第 9 关").
void NumberLabel(SceneObject& object, int level) {
    SceneObject* label = object.FindChild("Label");
    TextLabel* widget = label ? label->GetComponent<TextLabel>() : nullptr;
    // A label without the mark keeps its text, so a template can carry fixed wording.
    if (!widget || widget->Text().find(kNumberMark) == std::string::npos) return;
    // A medallion shows the bare number; an entry of the column names the level.
    if (widget->Text() == kNumberMark)
        widget->SetText(std::to_string(level));
    else
        widget->SetTextId(std::string(LevelMapPage::kLevelNumberText), {std::to_string(level)});
}

}  // namespace

void LevelMapPage::Describe(TypeBuilder<LevelMapPage>& t) {
    t.Field("page", &LevelMapPage::page)
        .Required()
        .Field("medallion", &LevelMapPage::medallion)
        .Required()
        .Field("entry", &LevelMapPage::entry)
        .Required()
        .Field("after", &LevelMapPage::after)
        .Field("arrow", &LevelMapPage::arrow)
        .Field("emptyNote", &LevelMapPage::emptyNote)
        .Field("pictureSize", &LevelMapPage::pictureSize)
        .Field("rowStep", &LevelMapPage::rowStep);
}

void LevelMapPage::OnCreate() {
    const LevelList* list = GetWorld().Find<LevelList>();
    std::vector<const LevelEntry*> levels;
    if (list) levels = list->OnPage(page);
    // Done before the template check, so the note is right even when the page stops there; without
    // a level list the page counts as empty.
    if (emptyNote) emptyNote->SetActive(levels.empty());
    if (!medallion || !entry) {
        GetWorld().GetLog().Error("LevelMapPage \"" + GetObject().Path() +
                                  "\": fields medallion and entry: both templates are needed to show the levels");
        return;
    }
    std::vector<Ref<Button>> column;
    int row = 0;
    for (const LevelEntry* level : levels) {
        SceneObject* button = AddButton(*level);
        SceneObject* copy = AddEntry(*level, *button, row++);
        column.emplace_back(copy->GetComponent<Button>());
    }
    // The template's own place is row 0 for the levels and for `after`; `row` runs on between the
    // two loops. With 3 levels and a step of 52, the first `after` object lands 156 below the
    // template.
    const Vector2 top = entry->GetComponent<Rectangle>() ? entry->GetComponent<Rectangle>()->AnchoredPosition()
                                                         : Vector2{0, 0};
    for (const Ref<SceneObject>& next : after) {
        if (!next) continue;
        // The row is counted only inside this branch: an object without a Rectangle joins the
        // column but leaves no gap, and an unset one does neither.
        if (Rectangle* rect = next->GetComponent<Rectangle>())
            rect->SetAnchoredPosition({rect->AnchoredPosition().x, top.y - rowStep * static_cast<float>(row++)});
        column.emplace_back(next->GetComponent<Button>());
    }
    if (arrow) arrow->buttons = std::move(column);
}

SceneObject* LevelMapPage::AddButton(const LevelEntry& level) {
    SceneObject& copy = GetWorld().Clone(*medallion, &GetObject());
    // The name must be the bare number, since LevelSelection checks it and builds the stars key
    // from it.
    copy.SetName(std::to_string(level.number));
    if (Rectangle* rect = copy.GetComponent<Rectangle>()) {
        // Stops are pixels of the map picture, y down; the canvas's origin is its middle, y up.
        const Vector2 scale{pictureSize.x / LevelList::kPageWidth, pictureSize.y / LevelList::kPageHeight};
        // At a scale of 1 on a 1280 by 720 picture, the stop (320, 180) becomes (-320, 180): left
        // of the middle and above it.
        const Vector2 point{level.button.x * scale.x - pictureSize.x / 2, pictureSize.y / 2 - level.button.y * scale.y};
        // The template's position is added, so moving the template shifts all the buttons alike.
        rect->SetAnchoredPosition(medallion->GetComponent<Rectangle>()->AnchoredPosition() + point);
    }
    NumberLabel(copy, level.number);
    PointPresses(copy.GetComponent<Button>(), level.number, nullptr);
    copy.SetActive(true);
    return &copy;
}

SceneObject* LevelMapPage::AddEntry(const LevelEntry& level, SceneObject& button, int row) {
    SceneObject& copy = GetWorld().Clone(*entry, &GetObject());
    copy.SetName("Level" + std::to_string(level.number));
    if (Rectangle* rect = copy.GetComponent<Rectangle>()) {
        const Vector2 first = rect->AnchoredPosition();
        // The copy starts at the template's position, so row 2 with a step of 52 ends 104 lower.
        rect->SetAnchoredPosition({first.x, first.y - rowStep * static_cast<float>(row)});
    }
    NumberLabel(copy, level.number);
    // Going through the button's own LevelSelection means its lock also holds for the keyboard
    // entry.
    PointPresses(copy.GetComponent<Button>(), level.number, button.GetComponent<LevelSelection>());
    copy.SetActive(true);
    return &copy;
}

EMBER_REGISTER_COMPONENT(LevelMapPage);

}  // namespace ember
