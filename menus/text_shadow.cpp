/*
 * Gives one text a shadow by editing a font material that belongs to it alone. Creation finds the
 * label on the same object, copies its material and hands the copy back before the shadow values
 * go in. The colour and offset fields are read only then, so a later change to them does not reach
 * the material.
 */
#include "menus/text_shadow.hpp"

#include "platform/core/scene_object.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/ui/text_label.hpp"
#include "platform/ui/text_material.hpp"

namespace ember {

void TextShadow::Describe(TypeBuilder<TextShadow>& t) {
    t.Field("shadowOffset", &TextShadow::shadowOffset)
        .Field("shadowColor", &TextShadow::shadowColor)
        .Field("textComponent", &TextShadow::textComponent);
}

void TextShadow::OnCreate() {
    textComponent = GetObject().GetComponent<TextLabel>();
    CreateTextMaterial();
}

void TextShadow::CreateTextMaterial() {
    TextLabel* label = textComponent.Get();
    if (!label) return;
    std::shared_ptr<TextMaterial> shared = label->SharedMaterial();
    // A label without a material gets a default-constructed one, so the settings below still have
    // a target.
    textMaterial = shared ? std::make_shared<TextMaterial>(*shared) : std::make_shared<TextMaterial>();
    label->SetSharedMaterial(textMaterial);
    // The label was handed this same object, so no second hand-over follows these writes.
    textMaterial->SetColor(TextMaterial::kUnderlayColor, shadowColor);
    textMaterial->SetFloat(TextMaterial::kUnderlayOffsetX, shadowOffset.x);
    textMaterial->SetFloat(TextMaterial::kUnderlayOffsetY, shadowOffset.y);
}

EMBER_REGISTER_COMPONENT(TextShadow);

}  // namespace ember
