#pragma once
#include <memory>

#include "platform/core/behaviour.hpp"
#include "platform/core/math.hpp"
#include "platform/core/object.hpp"

namespace ember {

class TextLabel;
class TextMaterial;
template <class T>
class TypeBuilder;

/// A drop shadow under a text: the text gets its own copy of its font material with the underlay
/// set, so other texts of the same font keep theirs.
class TextShadow final : public Behaviour {
public:
    static void Describe(TypeBuilder<TextShadow>& t);

    /// The shadow's offset in text units (x right, y up).
    Vector2 shadowOffset{2, -2};
    Color shadowColor{0, 0, 0, 1};
    Ref<TextLabel> textComponent;
    /// The text's own copy of its font material.
    std::shared_ptr<TextMaterial> textMaterial;

    void OnCreate() override;

private:
    void CreateTextMaterial();
};

}  // namespace ember
