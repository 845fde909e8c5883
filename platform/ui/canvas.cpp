#include "platform/ui/canvas.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/scene_object.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/system/assertion.hpp"
#include "platform/ui/rectangle.hpp"
#include "platform/ui/ui_system.hpp"

namespace ember {

void Canvas::Describe(TypeBuilder<Canvas>& t) {
    t.Field("designSize", &Canvas::designSize)
        .Field("matchHeight", &Canvas::matchHeight)
        .Field("drawOrder", &Canvas::drawOrder);
}
EMBER_REGISTER_COMPONENT(Canvas);

float Canvas::ScaleFor(Vector2 screen, Vector2 design, float matchHeight) {
    if (screen.x <= 0 || screen.y <= 0 || design.x <= 0 || design.y <= 0) return 1;
    float t = std::clamp(matchHeight, 0.0f, 1.0f);
    // Blending the logarithms keeps a half-way match fair to both axes: a screen twice as wide
    // and half as high as the design keeps scale 1.
    float logWidth = std::log2(screen.x / design.x);
    float logHeight = std::log2(screen.y / design.y);
    return std::exp2(logWidth + (logHeight - logWidth) * t);
}

Rectangle& Canvas::Rect() const {
    Rectangle* rect = GetObject().GetComponent<Rectangle>();
    EMBER_ASSERT(rect, "a canvas has its rectangle from its creation on");
    return *rect;
}

bool Canvas::IsOutermost() const {
    SceneObject* parent = GetObject().Parent();
    return !parent || parent->GetComponentInParent<Canvas>() == nullptr;
}

// A canvas lies over the screen wherever it sits: under a world object (a door's key panel) it
// undoes that object's pose, so the panel is not pushed across the screen by the door's position.
void Canvas::ApplyScreen(Vector2 screen) {
    if (!IsOutermost()) return;
    scaleFactor_ = ScaleFor(screen, designSize, matchHeight);
    Rectangle& rect = Rect();
    Vector2 centre = screen * 0.5f;
    Vector3 scale{scaleFactor_, scaleFactor_, 1};
    if (const Transform* parent = GetTransform().Parent()) {
        centre = Vector2(parent->InverseTransformPoint(Vector3(centre, 0)));
        const Vector3 parentScale = parent->LossyScale();
        if (parentScale.x != 0 && parentScale.y != 0) scale = {scale.x / parentScale.x, scale.y / parentScale.y, 1};
    }
    GetTransform().SetLocalScale(scale);
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetAnchoredPosition(centre);
    rect.SetSizeOffset(screen / scaleFactor_);
}

void Canvas::OnCreate() {
    if (!GetObject().GetComponent<Rectangle>()) GetObject().AddComponent<Rectangle>();
}

void Canvas::OnEnable() {
    UiSystem* ui = GetWorld().Find<UiSystem>();
    ApplyScreen(ui ? ui->ScreenSize() : designSize);
    if (ui) ui->AddCanvas(*this);
}

void Canvas::OnDisable() {
    if (UiSystem* ui = GetWorld().Find<UiSystem>()) ui->RemoveCanvas(*this);
}

}  // namespace ember
