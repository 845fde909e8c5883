/*
 * Turns up, down and interact input and pointer hover into one current index over a list of
 * buttons. Enabling resets the index and subscribes to the input actions; disabling undoes those
 * subscriptions. Key moves run from ChangePosition through AssignPosition to MoveMarker with a
 * sound, while OnFrame sets the index from a newly hovered button and calls MoveMarker directly.
 * Marking and pressing both go through Entry, which gives null for an index without a button.
 */
#include "menus/selection_arrow.hpp"

#include "platform/audio/audio_source.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/rectangle.hpp"
#include "platform/ui/ui_system.hpp"

namespace ember {

void SelectionArrow::Describe(TypeBuilder<SelectionArrow>& t) {
    t.Field("buttons", &SelectionArrow::buttons)
        .Field("changeSound", &SelectionArrow::changeSound)
        .Field("interactSound", &SelectionArrow::interactSound)
        .Field("arrow", &SelectionArrow::arrow)
        .Field("currentPosition", &SelectionArrow::currentPosition)
        .Field("upAction", &SelectionArrow::upAction)
        .Field("downAction", &SelectionArrow::downAction)
        .Field("interactAction", &SelectionArrow::interactAction)
        .Field("audioSource", &SelectionArrow::audioSource);
}

void SelectionArrow::OnCreate() { arrow = GetObject().GetComponent<Rectangle>(); }

void SelectionArrow::OnEnable() {
    currentPosition = 0;
    // A change of 0 runs the whole move path in place: the first entry gets the marker and the
    // focus, and the change sound plays.
    ChangePosition(0);
    Listen(upAction, &SelectionArrow::MoveUp);
    Listen(downAction, &SelectionArrow::MoveDown);
    Listen(interactAction, &SelectionArrow::Interact);
}

void SelectionArrow::OnDisable() {
    // The action pointers need no null check because Listen records none that is null. Clearing
    // the list afterwards keeps the next OnEnable from adding to stale records.
    for (const Subscription& subscription : subscriptions_) subscription.action->Unsubscribe(subscription.id);
    subscriptions_.clear();
}

// A reference that yields no action is skipped, so the other inputs still work. The id is kept
// beside its action because OnDisable needs both to unsubscribe.
void SelectionArrow::Listen(const InputActionRef& ref, void (SelectionArrow::*handler)()) {
    InputAction* action = ref.Get(GetWorld());
    if (!action) return;
    auto id = action->Subscribe(*this, [this, handler](const InputAction&) { (this->*handler)(); });
    subscriptions_.push_back({action, id});
}

void SelectionArrow::MoveUp() { ChangePosition(-1); }

void SelectionArrow::MoveDown() { ChangePosition(+1); }

void SelectionArrow::Interact() { InteractButton(); }

// With three entries last is 2: up from 0 gives -1 and wraps to 2, down from 2 gives 3 and wraps
// to 0.
void SelectionArrow::ChangePosition(int change) {
    const int last = static_cast<int>(buttons.size()) - 1;
    currentPosition += change;
    if (currentPosition < 0) currentPosition = last;
    // Past the last entry, or no entries at all (last is -1): back to the first.
    if (currentPosition > last || currentPosition < 0) currentPosition = 0;
    AssignPosition();
}

void SelectionArrow::AssignPosition() {
    PlayOnce(changeSound);
    MoveMarker();
}

void SelectionArrow::MoveMarker() {
    // With no entries (or an empty one) there is nowhere to point.
    Button* entry = Entry();
    if (!entry) return;
    // Focus is set before the arrow is checked, so selection works without a marker too.
    if (UiSystem* ui = GetWorld().Find<UiSystem>()) ui->SetFocus(&entry->GetObject());
    if (!arrow) return;
    Transform& marker = arrow->GetTransform();
    float entryY = entry->GetTransform().Position().y;
    marker.SetPosition(Vector3(marker.Position().x, entryY, 0));
}

void SelectionArrow::OnFrame() {
    Button* hovered = nullptr;
    for (const Ref<Button>& entry : buttons) {
        if (Button* button = entry.Get(); button && button->IsHovered()) {
            hovered = button;
            break;
        }
    }
    // Only a pointer that has just come over an entry moves the arrow: one resting there must not
    // pull the arrow back after a key moved it on.
    if (hovered && hovered != hoveredBefore_ && hovered != Entry()) {
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            if (buttons[i].Get() == hovered) currentPosition = static_cast<int>(i);
        }
        MoveMarker();  // the button's own hover sound has played; no second one
    }
    // Stored every frame, null included, so a pointer that leaves an entry and returns counts as
    // newly arrived.
    hoveredBefore_ = hovered;
}

void SelectionArrow::InteractButton() {
    PlayOnce(interactSound);
    if (Button* entry = Entry()) entry->Click();
}

Button* SelectionArrow::Entry() const {
    // Index 0 is out of range too when the list is empty, which is how ChangePosition leaves it.
    if (currentPosition < 0 || currentPosition >= static_cast<int>(buttons.size())) return nullptr;
    return buttons[static_cast<std::size_t>(currentPosition)].Get();
}

void SelectionArrow::PlayOnce(const AssetRef<AudioClip>& clip) {
    if (audioSource) audioSource->PlayOneShot(clip);
}

EMBER_REGISTER_COMPONENT(SelectionArrow);

}  // namespace ember
