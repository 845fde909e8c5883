#include "platform/scene/detail/tiled_placement.hpp"

#include <cmath>
#include <numbers>

namespace ember::detail {

Vector2 TiledUnits::ToWorld(double x, double y) const {
    return {static_cast<float>(x / tileWidth), static_cast<float>(mapHeight - y / tileHeight)};
}

Vector2 TiledUnits::ToWorldOffset(double x, double y) const {
    return {static_cast<float>(x / tileWidth), static_cast<float>(-y / tileHeight)};
}

TiledPose PlaceTiledObject(const TiledObject& object, const TiledUnits& units) {
    using Shape = TiledObject::Shape;
    // From the anchor to the middle, in map pixels (y down) before the turn.
    double dx = 0, dy = 0;
    if (object.shape == Shape::Tile) {
        dx = object.width / 2;
        dy = -object.height / 2;
    } else if (object.shape == Shape::Rectangle || object.shape == Shape::Ellipse ||
               object.shape == Shape::Text) {
        dx = object.width / 2;
        dy = object.height / 2;
    }
    // With y down, this matrix turns clockwise on screen, as Tiled does.
    double radians = object.rotation * std::numbers::pi / 180.0;
    double c = std::cos(radians), s = std::sin(radians);
    double x = object.x + dx * c - dy * s;
    double y = object.y + dx * s + dy * c;
    return {units.ToWorld(x, y), static_cast<float>(-object.rotation)};
}

}  // namespace ember::detail
