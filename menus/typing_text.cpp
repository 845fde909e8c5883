/*
 * Feeds a localized text into a label piece by piece while scaled game time stands still. Start
 * fixes the text and launches a routine that counts real frame time, since the scaled clock is
 * stopped. The routine and the button share currentText and complete, and complete decides which
 * of its two jobs a press does.
 */
#include "menus/typing_text.hpp"

#include "platform/core/scene_object.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/locale/localization.hpp"
#include "platform/store/store.hpp"
#include "platform/ui/text_label.hpp"
#include "platform/ui/utf16.hpp"
#include "save/store_keys.hpp"

namespace ember {

void TypingText::Describe(TypeBuilder<TypingText>& t) {
    t.Field("fullText", &TypingText::fullText)
        .Field("currentText", &TypingText::currentText)
        .Field("typingSpeed", &TypingText::typingSpeed)
        .Field("textComponent", &TypingText::textComponent)
        .Field("language", &TypingText::language)
        .Field("complete", &TypingText::complete)
        .Field("canvas", &TypingText::canvas)
        .Method("ButtonActions", &TypingText::ButtonActions);
}

void TypingText::OnCreate() {
    // Without a Localization service fullText keeps the value it already has.
    if (Localization* localization = GetWorld().Find<Localization>())
        fullText = localization->TextIn(kSpanish, kStoryId);
}

void TypingText::OnStart() {
    GetWorld().Clock().SetTimeScale(0);
    textComponent = GetObject().GetComponent<TextLabel>();
    language = GetWorld().Get<Store>().GetInt(keys::kLanguageNumber, defaults::kLanguageNumber);
    // TextIn tells a number outside the ten in English.
    if (Localization* localization = GetWorld().Find<Localization>())
        fullText = localization->TextIn(language, kStoryId);
    // The routine measures the text once, when it begins, so fullText has to be final before this.
    animationCoroutine = StartRoutine(AnimateText());
}

Routine TypingText::AnimateText() {
    std::size_t index = 0;
    float elapsed = 0;
    const std::size_t length = Utf16Length(fullText);
    for (;;) {
        // Reached one frame after the last unit was shown, or on the first pass for an empty text.
        if (index >= length) {
            complete = true;
            co_return;
        }
        elapsed += GetWorld().Clock().RealFrameTime();
        // A frame adds at most one unit and the surplus time is dropped: at 0.05 s with frames of
        // 0.03 s, a unit comes every second frame, so every 0.06 s.
        if (elapsed >= typingSpeed) {
            ++index;
            // Half of a character beyond U+FFFF cannot be shown; it appears with its second unit.
            currentText = Utf16Prefix(fullText, index);
            Show();
            elapsed = 0;
        }
        co_await NextFrame();
    }
}

void TypingText::Show() {
    if (TextLabel* label = textComponent.Get()) label->SetText(currentText);
}

void TypingText::ButtonActions() {
    if (complete) {
        GetWorld().Clock().SetTimeScale(1);
        if (SceneObject* overlay = canvas.Get()) overlay->SetActive(false);
        return;
    }
    // Stopped first, or the routine's next step would replace the full text with a prefix. A
    // stopped routine no longer reaches its own end, so complete is set by hand below.
    StopRoutine(animationCoroutine);
    currentText = fullText;
    Show();
    complete = true;
}

EMBER_REGISTER_COMPONENT(TypingText);

}  // namespace ember
