#pragma once
#include "platform/core/component.hpp"
#include "platform/core/layer_mask.hpp"
#include "platform/core/math.hpp"

namespace ember {

template <class T>
class TypeBuilder;
class World;

/// Where an orthographic view looks and how big it is: the arithmetic of world <-> screen, apart
/// from any component. Screen points are pixels of the picture, origin at its lower-left corner,
/// y up (the same screen space widgets use).
struct CameraView {
    Vector2 position{0, 0};      ///< world point at the picture's centre
    float rotation = 0;          ///< degrees about z, counter-clockwise
    float orthographicSize = 5;  ///< half the view's height, world units, > 0
    Vector2 pixels{1280, 720};   ///< the picture's size in pixels, both > 0

    float Aspect() const { return pixels.x / pixels.y; }
    /// Pixels per world unit.
    float Scale() const { return pixels.y / (2 * orthographicSize); }
    /// Width and height of the view in world units.
    Vector2 WorldSize() const { return {2 * orthographicSize * Aspect(), 2 * orthographicSize}; }
    Vector2 WorldToScreen(Vector2 world) const;
    Vector2 ScreenToWorld(Vector2 screen) const;
    /// Whether a world box (any rotation of the view) can show in the picture; a cheap, generous test.
    bool MayShow(Vector2 min, Vector2 max) const;
};

/// A camera of the world: it draws the objects on its culling mask's layers, orthographically,
/// with its transform's position at the picture's centre and its z angle as the view's turn.
/// Cameras draw by depth, lowest first; the first one fills the picture with its background colour,
/// later ones draw over it. A camera that follows the follow cameras takes its position, angle and
/// size each frame from the highest-priority live FollowCamera (see CameraBrain).
class Camera final : public Component {
public:
    static void Describe(TypeBuilder<Camera>& t);

    /// Half the view's height in world units; values below 0.001 count as 0.001.
    float orthographicSize = 5;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1};
    /// The object layers it draws.
    LayerMask cullingMask = LayerMask::All();
    /// Lower depths draw first.
    float depth = 0;
    /// Take pose and size from the follow cameras (when any is live).
    bool followCameras = true;

    /// The picture's size in pixels: the Display service's drawable size, or 1280 x 720 without one.
    Vector2 PixelSize() const;
    /// Width over height of the picture.
    float Aspect() const;
    /// The view as it stands, for a picture of PixelSize() or of `pixels`.
    CameraView View() const { return View(PixelSize()); }
    CameraView View(Vector2 pixels) const;

    /// A world point in screen pixels (origin lower-left, y up); z is ignored.
    Vector2 WorldToScreenPoint(const Vector3& world) const { return View().WorldToScreen(ToVector2(world)); }
    /// A screen point (pixels, origin lower-left, y up) in the world, at z = 0.
    Vector3 ScreenToWorldPoint(Vector2 screen) const { return ToVector3(View().ScreenToWorld(screen)); }
    /// The same in fractions of the picture: (0, 0) lower-left, (1, 1) upper-right.
    Vector2 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(Vector2 viewport) const;

    /// The camera gameplay means by "the main camera": the first enabled one tagged "MainCamera" in
    /// scene order, else the enabled one of lowest depth; nullptr when there is none.
    static Camera* Main(const World& world);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace ember
