/*
 * Keeps the canvases, texts and focus of the user interface and turns the canvases into one
 * back-to-front list of graphics. Drawing walks that list forwards and Raycast walks it backwards,
 * so what is seen on top is also what the pointer hits. Canvases, texts and the focused object are
 * held through Refs that are checked before use, since scenes can destroy them at any time.
 * Changed texts wait in a queue until EndFrame, which first refills localized texts so that a new
 * language is laid out in the same frame.
 */
#include "platform/ui/ui_system.hpp"

#include <algorithm>

#include "platform/core/scene_object.hpp"
#include "platform/core/world.hpp"
#include "platform/locale/localization.hpp"
#include "platform/system/log.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/rectangle.hpp"
#include "platform/ui/selectable.hpp"
#include "platform/ui/text_label.hpp"
#include "platform/ui/text_material.hpp"
#include "platform/ui/widget_painter.hpp"

namespace ember {

// Hands the world a reference to this object, so it must stay at the same address while the world
// uses it as its overlay.
UiSystem::UiSystem(World& world)
    : world_(world), defaultMaterial_(std::make_shared<TextMaterial>()), painter_(std::make_unique<WidgetPainter>()) {
    world.Provide<ScreenOverlay>(*this);
}

// Defined here because the header only forward-declares WidgetPainter, and the unique_ptr needs
// the complete type to delete it.
UiSystem::~UiSystem() = default;

// ---- screen and fonts ----

void UiSystem::SetScreenSize(Vector2 pixels) {
    // Stored before the canvases are told, so one that asks ScreenSize() while laying out gets the
    // new size.
    screenSize_ = pixels;
    for (const CanvasEntry& entry : canvases_) {
        if (Canvas* canvas = entry.canvas.Get()) canvas->ApplyScreen(pixels);
    }
}

void UiSystem::SetFontMetrics(const FontMetrics* metrics) { metrics_ = metrics; }

const FontMetrics& UiSystem::Metrics() const { return metrics_ ? *metrics_ : builtinMetrics_; }

// ---- canvases and drawing ----

void UiSystem::AddCanvas(Canvas& canvas) {
    for (const CanvasEntry& entry : canvases_) {
        // A canvas added twice keeps its first place. One removed and added again gets a new
        // number and goes behind its equals in the list, which draws it over them.
        if (entry.canvas == &canvas) return;
    }
    canvases_.push_back({Ref<Canvas>(canvas), canvasesAdded_++});
}

void UiSystem::RemoveCanvas(Canvas& canvas) {
    // Also sweeps out entries whose canvas has already been destroyed.
    std::erase_if(canvases_, [&](const CanvasEntry& entry) { return entry.canvas == &canvas || !entry.canvas; });
}

// Appends an object's own graphics before its children's, so children draw over parents and later
// siblings over earlier ones. An inactive object cuts off its whole subtree. The Rect() test lets
// Raycast and the painter use the rectangle without checking again.
void UiSystem::CollectGraphics(SceneObject& object) const {
    if (!object.ActiveInScene()) return;
    for (const auto& component : object.Components()) {
        auto* graphic = dynamic_cast<Graphic*>(component.get());
        if (graphic && graphic->IsAlive() && graphic->Enabled() && graphic->Rect()) drawList_.push_back(graphic);
    }
    for (SceneObject* child : object.Children()) CollectGraphics(*child);
}

// Rebuilt on every use: widgets come and go between events, and the lists keep their storage.
const std::vector<Graphic*>& UiSystem::DrawList() const {
    sortedCanvases_.assign(canvases_.begin(), canvases_.end());
    std::erase_if(sortedCanvases_, [](const CanvasEntry& entry) {
        Canvas* canvas = entry.canvas.Get();
        // Graphics under a nested canvas are collected through the outermost one; keeping both
        // would list them twice.
        return !canvas || !canvas->IsActiveAndEnabled() || !canvas->IsOutermost();
    });
    std::stable_sort(sortedCanvases_.begin(), sortedCanvases_.end(), [](const CanvasEntry& a, const CanvasEntry& b) {
        // Destroyed canvases must be gone by now, since the comparison reads through the Refs.
        // Draw orders 0, 5, 0 added in that sequence come out as first, third, second.
        if (a.canvas->drawOrder != b.canvas->drawOrder) return a.canvas->drawOrder < b.canvas->drawOrder;
        return a.order < b.order;
    });
    // The list is shared by every caller and refilled here, so the returned reference holds good
    // only until the next DrawList(), which any Raycast makes.
    drawList_.clear();
    for (const CanvasEntry& entry : sortedCanvases_) CollectGraphics(entry.canvas->GetObject());
    return drawList_;
}

void UiSystem::ForEachGraphic(const std::function<void(const Graphic&)>& visit) const {
    for (const Graphic* graphic : DrawList()) visit(*graphic);
}

void UiSystem::DrawOverlay(OverlayPainter& painter) const {
    painter_->Paint(DrawList(), painter);
}

SceneObject* UiSystem::Raycast(Vector2 screen) const {
    const std::vector<Graphic*>& list = DrawList();
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        Graphic* graphic = *it;
        // A graphic that is not a pointer target lets the pointer through to whatever lies below
        // it.
        if (graphic->pointerTarget && graphic->Rect()->ContainsScreenPoint(screen)) return &graphic->GetObject();
    }
    return nullptr;
}

// ---- texts ----

void UiSystem::QueueText(TextLabel& text) { textQueue_.emplace_back(text); }

void UiSystem::WatchLocalizedText(TextLabel& text) {
    // The flag keeps a text from being listed, and so refilled, twice.
    if (text.localeWatched_) return;
    text.localeWatched_ = true;
    // Scenes come and go between changes of language: drop the texts that went with them.
    if (localizedTexts_.size() >= localizedTextsPruneAt_) {
        std::erase_if(localizedTexts_, [](const Ref<TextLabel>& watched) { return !watched; });
        // Waiting until the list doubles keeps the sweeps rare: with 40 texts left the next one
        // comes at 80 entries, with 10 left at 64.
        localizedTextsPruneAt_ = std::max<std::size_t>(64, 2 * localizedTexts_.size());
    }
    localizedTexts_.emplace_back(text);
}

void UiSystem::RefillLocalizedTexts() {
    const Localization* localization = world_.Find<Localization>();
    // Costs one comparison in a frame where the language stays the same.
    if (!localization || localization->Version() == localeVersion_) return;
    localeVersion_ = localization->Version();
    std::erase_if(localizedTexts_, [](const Ref<TextLabel>& text) { return !text; });
    // A refill may watch no new text (they are all watched already), so the list holds still.
    for (std::size_t i = 0; i < localizedTexts_.size(); ++i) {
        if (TextLabel* text = localizedTexts_[i].Get()) text->RefreshLocalizedText();
    }
}

void UiSystem::EndFrame() {
    // A language chosen this frame shows on every open screen in this frame's picture.
    RefillLocalizedTexts();
    // A listener may change texts again; a few rounds settle that, the rest waits a frame.
    for (int round = 0; round < 4 && !textQueue_.empty(); ++round) {
        // Texts queued by a listener during the flush go into the emptied textQueue_ for the next
        // round, leaving the vector being walked untouched.
        textsFlushing_.swap(textQueue_);
        for (const Ref<TextLabel>& text : textsFlushing_) {
            if (TextLabel* label = text.Get()) label->FlushChanges();
        }
        textsFlushing_.clear();
    }
}

// ---- focus ----

void UiSystem::RefreshLook(SceneObject* object) {
    // SetFocus passes null here when nothing was focused or the focus is being cleared.
    if (!object) return;
    for (Selectable* selectable : object->GetComponents<Selectable>()) selectable->RefreshLook();
}

void UiSystem::SetFocus(SceneObject* object) {
    SceneObject* old = focused_.Get();
    if (old == object) return;
    // Changed before either look is refreshed, so a widget that asks Focused() then gets the new
    // answer.
    focused_.Reset(object);
    RefreshLook(old);
    RefreshLook(object);
}

bool UiSystem::SubmitFocused() {
    SceneObject* focused = focused_.Get();
    Selectable* selectable = focused ? focused->GetComponent<Selectable>() : nullptr;
    // A focused widget that is not usable also answers false, and nothing is submitted.
    if (!selectable || !selectable->IsUsable()) return false;
    selectable->Submit();
    return true;
}

// ---- on-screen controls ----

void UiSystem::SendActionValue(std::string_view action, Vector2 value) {
    if (valueHook_) {
        valueHook_(action, value);
    } else {
        world_.GetLog().Warning("ui: no action hook; stick value for \"" + std::string(action) + "\" dropped");
    }
}

void UiSystem::SendActionButton(std::string_view action, bool down) {
    if (buttonHook_) {
        buttonHook_(action, down);
    } else {
        world_.GetLog().Warning("ui: no action hook; button \"" + std::string(action) + "\" dropped");
    }
}

}  // namespace ember
