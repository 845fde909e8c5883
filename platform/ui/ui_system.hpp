#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/frame_system.hpp"
#include "platform/core/math.hpp"
#include "platform/core/object.hpp"
#include "platform/input/input_events.hpp"
#include "platform/input/pointer_handler.hpp"
#include "platform/render/screen_overlay.hpp"
#include "platform/ui/callback_list.hpp"
#include "platform/ui/pointer_receiver.hpp"
#include "platform/ui/unifont_metrics.hpp"

namespace ember {

class Canvas;
class FontMetrics;
class Graphic;
class SceneObject;
class TextLabel;
class TextMaterial;
class WidgetPainter;
class World;

/// The user interface's share of the frame, and its event system. Provide it to the world as a
/// service and add it as a system before scenes load (canvases and texts find it when they are
/// enabled), and hand it to the InputSystem as its pointer handler: the frame's pointer and
/// widget events then reach the widgets in step 1. Texts changed during the frame are laid out
/// and announced at its end. It provides itself to the world as its ScreenOverlay, which is how
/// the draw list builder finds the canvases to draw.
///
/// The pointer: one at a time (mouse or first finger). Each event goes to the topmost pointer
/// target under it (canvases by draw order, then hierarchy: children over parents, later siblings
/// over earlier ones); see PointerReceiver for who receives it.
class UiSystem final : public FrameSystem, public PointerHandler, public ScreenOverlay {
public:
    /// Receives what an on-screen stick sends: a 2D action's value.
    using ActionValueHook = std::function<void(std::string_view action, Vector2 value)>;
    /// Receives what an on-screen button sends: a button action's state.
    using ActionButtonHook = std::function<void(std::string_view action, bool down)>;

    explicit UiSystem(World& world);
    ~UiSystem() override;
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    // ---- screen and fonts ----
    /// The window's size in pixels (1280 x 720 until told); canvases lay out for it at once.
    void SetScreenSize(Vector2 pixels);
    Vector2 ScreenSize() const override { return screenSize_; }
    /// The font texts measure with; not owned, must outlive the texts. nullptr: the built-in
    /// Unifont model.
    void SetFontMetrics(const FontMetrics* metrics);
    const FontMetrics& Metrics() const;
    /// The material every text draws with until it is given its own.
    std::shared_ptr<TextMaterial> DefaultTextMaterial() const { return defaultMaterial_; }
    /// Told of every new glyph layout of a text (content, size, rectangle changed, or rebuilt).
    CallbackList<TextLabel&>& GlyphsRebuilt() { return glyphsRebuilt_; }

    // ---- pointer, in screen pixels with y up ----
    void PointerDown(Vector2 screen);
    void PointerMove(Vector2 screen);
    void PointerUp(Vector2 screen);
    /// A raw device event: window pixels, y down.
    void OnPointer(const PointerEvent& event) override;
    /// An input script's click (press and release at the centre of the widget at the path) or
    /// drag (press at its centre, move by the offset, release; the offset is in screen pixels
    /// with y up, like the drag deltas widgets get). Both happen within this call.
    void OnWidget(const WidgetEvent& event) override;
    /// The object of the topmost enabled pointer target at `screen`, or nullptr.
    SceneObject* Raycast(Vector2 screen) const;
    /// How far (pixels) a pressed pointer must move before the press becomes a drag.
    void SetDragThreshold(float pixels) { dragThreshold_ = pixels; }
    SceneObject* Hovered() const;
    /// The object that took the current press, or nullptr.
    SceneObject* Pressed() const { return pressTarget_.Get(); }
    bool Dragging() const { return dragging_; }

    // ---- focus (keyboard and gamepad navigation) ----
    /// The widget keys act on; a press moves it to the pressed widget (or clears it).
    SceneObject* Focused() const { return focused_.Get(); }
    void SetFocus(SceneObject* object);
    /// Submits the focused widget (a button clicks, a toggle flips); false when there is none.
    bool SubmitFocused();

    // ---- on-screen controls ----
    void SetActionValueHook(ActionValueHook hook) { valueHook_ = std::move(hook); }
    void SetActionButtonHook(ActionButtonHook hook) { buttonHook_ = std::move(hook); }
    void SendActionValue(std::string_view action, Vector2 value);
    void SendActionButton(std::string_view action, bool down);

    // ---- drawing ----
    /// Visits every enabled graphic of every active canvas, in draw order (back to front).
    void ForEachGraphic(const std::function<void(const Graphic&)>& visit) const;
    /// Draws every enabled graphic of every active canvas, back to front.
    void DrawOverlay(OverlayPainter& painter) const override;

    // ---- kept up by the widgets themselves ----
    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(Canvas& canvas);
    void QueueText(TextLabel& text);
    /// Keeps `text` (which has a text id) to be refilled when the selected language changes.
    void WatchLocalizedText(TextLabel& text);

    /// Step 8: lays out the texts changed this frame and announces them.
    void EndFrame() override;

private:
    struct CanvasEntry {
        Ref<Canvas> canvas;
        std::uint64_t order;  // when it was enabled: breaks draw-order ties
    };

    const std::vector<Graphic*>& DrawList() const;
    void CollectGraphics(SceneObject& object) const;
    SceneObject* ReceiverAt(SceneObject* hit) const;
    template <class Call>
    void Send(SceneObject* object, const PointerInfo& info, Call call);
    PointerInfo Info(Vector2 screen, SceneObject* hit) const;
    void UpdateHover(Vector2 screen);
    void Move(Vector2 screen, bool forceDrag);
    SceneObject* WidgetAt(const WidgetEvent& event);
    void RefreshLook(SceneObject* object);
    void RefillLocalizedTexts();

    World& world_;
    Vector2 screenSize_{1280, 720};
    UnifontMetrics builtinMetrics_;
    const FontMetrics* metrics_ = nullptr;
    std::shared_ptr<TextMaterial> defaultMaterial_;
    CallbackList<TextLabel&> glyphsRebuilt_;
    std::vector<Ref<TextLabel>> textQueue_;
    std::vector<Ref<TextLabel>> textsFlushing_;
    std::vector<Ref<TextLabel>> localizedTexts_;
    std::size_t localizedTextsPruneAt_ = 64;
    std::uint64_t localeVersion_ = 0;

    std::vector<CanvasEntry> canvases_;
    std::uint64_t canvasesAdded_ = 0;
    mutable std::vector<CanvasEntry> sortedCanvases_;
    mutable std::vector<Graphic*> drawList_;
    std::unique_ptr<WidgetPainter> painter_;

    float dragThreshold_ = 5;
    bool pointerDown_ = false;
    bool dragging_ = false;
    bool tapAllowed_ = false;
    Vector2 pressPosition_{0, 0};
    Vector2 dragFrom_{0, 0};
    Ref<SceneObject> pressTarget_;
    std::vector<Ref<SceneObject>> hoverChain_;  // the hovered object and everything above it
    std::vector<Ref<SceneObject>> newChain_;
    Ref<SceneObject> focused_;

    ActionValueHook valueHook_;
    ActionButtonHook buttonHook_;
};

}  // namespace ember
