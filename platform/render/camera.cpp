/*
 * Turns a camera's transform and fields into a view and maps points between world and screen
 * through it. Camera::View takes a snapshot with size and pixels clamped, so CameraView can divide
 * by them; the viewport conversions build a fresh one on each call. Enabling and disabling keep
 * the world's CameraBrain, if there is one, in step, and Main searches the world's objects
 * directly.
 */
#include "platform/render/camera.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/scene_object.hpp"
#include "platform/core/transform.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/render/camera_brain.hpp"
#include "platform/render/display.hpp"

namespace ember {

namespace {
constexpr float kMinSize = 0.001f;
constexpr float kDegreesToRadians = 3.14159265358979f / 180.0f;

Vector2 Turn(Vector2 v, float degrees) {
    float c = std::cos(degrees * kDegreesToRadians);
    float s = std::sin(degrees * kDegreesToRadians);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}
}  // namespace

Vector2 CameraView::WorldToScreen(Vector2 world) const {
    // Undoes the view's turn about its centre, then scales to pixels. With size 5 and 1280 x 720
    // the scale is 72, so a point 1 unit right of an unturned view's centre lands at (712, 360).
    Vector2 local = Turn(world - position, -rotation);
    return local * Scale() + pixels * 0.5f;
}

Vector2 CameraView::ScreenToWorld(Vector2 screen) const {
    Vector2 local = (screen - pixels * 0.5f) / Scale();
    return Turn(local, rotation) + position;
}

bool CameraView::MayShow(Vector2 min, Vector2 max) const {
    // The circle around the view holds it at any angle.
    Vector2 half = WorldSize() * 0.5f;
    // Size 5 at 1280 x 720 gives half extents of about 8.9 and 5, so a reach of about 10.2; a box
    // that passes may still lie outside the picture.
    float reach = std::sqrt(half.x * half.x + half.y * half.y);
    return max.x >= position.x - reach && min.x <= position.x + reach && max.y >= position.y - reach &&
           min.y <= position.y + reach;
}

void Camera::Describe(TypeBuilder<Camera>& t) {
    t.Field("orthographicSize", &Camera::orthographicSize)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("cullingMask", &Camera::cullingMask)
        .Field("depth", &Camera::depth)
        .Field("followCameras", &Camera::followCameras);
}
EMBER_REGISTER_COMPONENT(Camera);

void Camera::OnEnable() {
    if (CameraBrain* brain = GetWorld().Find<CameraBrain>()) brain->Add(*this);
}

void Camera::OnDisable() {
    if (CameraBrain* brain = GetWorld().Find<CameraBrain>()) brain->Remove(*this);
}

Vector2 Camera::PixelSize() const {
    const Display* display = GetWorld().Find<Display>();
    return display ? display->DrawableSize() : Vector2(1280, 720);
}

float Camera::Aspect() const {
    Vector2 pixels = PixelSize();
    // The size is not clamped here as it is in View, so a zero height gets 1 instead of a division
    // by zero.
    return pixels.y > 0 ? pixels.x / pixels.y : 1.0f;
}

CameraView Camera::View(Vector2 pixels) const {
    CameraView view;
    view.position = ToVector2(GetTransform().Position());
    view.rotation = GetTransform().EulerAngles().z;
    view.orthographicSize = std::max(orthographicSize, kMinSize);
    view.pixels = glm::max(pixels, Vector2(1, 1));
    return view;
}

Vector2 Camera::WorldToViewportPoint(const Vector3& world) const {
    CameraView view = View();
    return view.WorldToScreen(ToVector2(world)) / view.pixels;
}

Vector3 Camera::ViewportToWorldPoint(Vector2 viewport) const {
    CameraView view = View();
    return ToVector3(view.ScreenToWorld(viewport * view.pixels));
}

Camera* Camera::Main(const World& world) {
    Camera* tagged = nullptr;
    Camera* lowest = nullptr;
    world.ForEachObject([&](SceneObject& object) {
        if (!object.ActiveInScene()) return false;
        Camera* camera = object.GetComponent<Camera>();
        if (!camera || !camera->Enabled()) return true;
        if (!tagged && object.CompareTag("MainCamera")) tagged = camera;
        // Only a strictly lower depth replaces the camera held, so the first one met wins among
        // equals.
        if (!lowest || camera->depth < lowest->depth) lowest = camera;
        return true;
    });
    return tagged ? tagged : lowest;
}

}  // namespace ember
