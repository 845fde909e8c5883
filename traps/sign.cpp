/*
 * Builds a signpost's sentence when the player enters its trigger and shows it on a panel until
 * the player leaves. Shown puts together up to three pieces: the text, the controls bound to the
 * action and the hint. Controls chooses between gamepad and keyboard names, and Join strings them
 * together. With a Localization object in the world the pieces are joined through its formats;
 * without one, plain English punctuation is used.
 */
#include "traps/sign.hpp"

#include <string_view>
#include <utility>

#include "platform/core/scene_object.hpp"
#include "platform/core/tags.hpp"
#include "platform/core/world.hpp"
#include "platform/input/gamepad_control.hpp"
#include "platform/input/input_action.hpp"
#include "platform/input/input_system.hpp"
#include "platform/input/key.hpp"
#include "platform/locale/localization.hpp"
#include "platform/physics/collider.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/ui/text_label.hpp"

namespace ember {
namespace {

// The names printed on a common gamepad, for SDL's button names.
std::string ButtonLabel(std::string_view name) {
    static constexpr std::pair<std::string_view, std::string_view> kLabels[] = {
        {"a", "A"},
        {"b", "B"},
        {"x", "X"},
        {"y", "Y"},
        {"leftshoulder", "LB"},
        {"rightshoulder", "RB"},
        {"start", "Start"},
        {"back", "Back"},
        {"dpup", "D-pad up"},
        {"dpdown", "D-pad down"},
        {"dpleft", "D-pad left"},
        {"dpright", "D-pad right"},
        {"leftstick", "left stick"},
    };
    for (auto [sdl, shown] : kLabels) {
        if (sdl == name) return std::string(shown);
    }
    // A button that is not in the table is shown under the name it came with.
    return std::string(name);
}

void Join(std::string& into, std::string_view part, std::string_view separator) {
    if (part.empty()) return;
    // The separator goes in only after earlier text: "A" then "B" with " or " gives "A or B", and
    // a lone "A" stays bare.
    if (!into.empty()) into += separator;
    into += part;
}

}  // namespace

void Sign::Describe(TypeBuilder<Sign>& t) {
    t.Field("text", &Sign::text)
        .Field("hint", &Sign::hint)
        .Field("textId", &Sign::textId)
        .Unreported()
        .Field("hintId", &Sign::hintId)
        .Unreported()
        .Field("action", &Sign::action)
        .Field("panel", &Sign::panel)
        .Field("label", &Sign::label);
}

std::string Sign::Controls(const InputSystem& input, std::string_view separator) const {
    const InputAction* bound = action.Name().empty() ? nullptr : input.FindAction(action.Name());
    // An empty or unknown action yields an empty string, which makes Shown leave the controls out.
    if (!bound) return "";
    const ActionBindings& bindings = bound->Bindings();
    std::string shown;
    if (input.GamepadInUse()) {
        for (GamepadButton button : bindings.buttons)
            Join(shown, ButtonLabel(GamepadButtonName(button)), separator);
        // The stick is named only when no button is. An action with neither falls through to its
        // keys, even with a gamepad in use.
        if (shown.empty() && !bindings.sticks.empty()) shown = "left stick";
        if (!shown.empty()) return shown;
    }
    for (Key key : bindings.keys) Join(shown, KeyName(key), separator);
    if (shown.empty() && !bindings.composites.empty()) {
        // Only the first composite is shown, by its left and right keys, and only when no single
        // key gave a name.
        const KeyComposite& keys = bindings.composites.front();
        shown = std::string(KeyName(keys.left)) + " / " + std::string(KeyName(keys.right));
    }
    return shown;
}

std::string Sign::Shown() const {
    Localization* words = GetWorld().Find<Localization>();
    auto say = [words](const std::string& id, const std::string& english) {
        return words && !id.empty() ? words->Text(id) : english;
    };
    std::string shown = say(textId, text);
    // Two empty arguments leave just the entry's own words, which then serve as the separator.
    const std::string separator = words ? words->Format("sign.or", {"", ""}) : " or ";
    const InputSystem* input = GetWorld().Find<InputSystem>();
    if (const std::string controls = input ? Controls(*input, separator) : ""; !controls.empty())
        shown = words ? words->Format("sign.controls", {shown, controls}) : shown + ": " + controls;
    if (const std::string how = say(hintId, hint); !how.empty())
        shown = words ? words->Format("sign.hint", {shown, how}) : shown + ", " + how;
    return shown;
}

void Sign::OnTriggerEnter(Collider& other) {
    if (!other.GetObject().CompareTag(tags::kPlayer)) return;
    // The text is set before the panel is switched on, so an old sentence does not show. It is
    // built on entry only: changing device beside the sign takes effect at the next visit.
    if (TextLabel* shown = label.Get()) shown->SetText(Shown());
    if (SceneObject* shownPanel = panel.Get()) shownPanel->SetActive(true);
}

void Sign::OnTriggerExit(Collider& other) {
    if (!other.GetObject().CompareTag(tags::kPlayer)) return;
    if (SceneObject* shownPanel = panel.Get()) shownPanel->SetActive(false);
}

EMBER_REGISTER_COMPONENT(Sign);

}  // namespace ember
