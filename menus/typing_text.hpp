#pragma once
#include <string>

#include "platform/core/behaviour.hpp"
#include "platform/core/object.hpp"
#include "platform/core/routine.hpp"

namespace ember {

class SceneObject;
class TextLabel;
template <class T>
class TypeBuilder;

/// The intro story's text: pauses the game and types the story in the stored language, one
/// UTF-16 unit at a time in real time; its button first shows the whole text, then closes the
/// overlay and lets the game run.
class TypingText final : public Behaviour {
public:
    static void Describe(TypeBuilder<TypingText>& t);

    /// The id of the story in the string tables.
    static constexpr std::string_view kStoryId = "story.text";
    /// The language of the story the text holds before start.
    static constexpr int kSpanish = 9;

    /// The whole story: the Spanish one from creation, the stored language's from start.
    std::string fullText;
    /// What is typed so far.
    std::string currentText;
    /// Least real seconds between two typed units.
    float typingSpeed = 0.05f;
    Ref<TextLabel> textComponent;
    /// The stored language number read on start; outside 0 to 9 the story is told in English.
    int language = 1;
    /// The whole text shows.
    bool complete = false;
    /// The overlay the second press closes.
    Ref<SceneObject> canvas;

    /// Bound to the story's button.
    void ButtonActions();

    void OnCreate() override;
    void OnStart() override;

private:
    Routine AnimateText();
    void Show();

    RoutineHandle animationCoroutine;
};

}  // namespace ember
