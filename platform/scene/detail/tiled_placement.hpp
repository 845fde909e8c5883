#pragma once
#include "platform/core/math.hpp"
#include "platform/scene/detail/tiled_map.hpp"

namespace ember::detail {

/// How map pixels become world units: one cell is one unit, y up, and the map's bottom-left
/// corner is the origin (Tiled's row r spans world y from height - 1 - r to height - r).
struct TiledUnits {
    int mapHeight = 1;  // cells
    int tileWidth = 1;  // pixels of a cell
    int tileHeight = 1;

    /// A point of the map (pixels, y down from the top-left corner) in world units.
    Vector2 ToWorld(double x, double y) const;
    /// A length or offset (pixels, y down) in world units (y up).
    Vector2 ToWorldOffset(double x, double y) const;
};

/// Where a placed object goes, relative to its layer's object.
struct TiledPose {
    Vector2 position{0, 0};
    float rotation = 0;  ///< degrees about z, counter-clockwise
};

/// A point or a polygon sits at the object's position; a rectangle, an ellipse, a text box and a
/// tile object at their middle. Tiled turns an object clockwise about its position, which is
/// the top-left corner of a rectangle and the bottom-left corner of a tile object; the middle
/// turns with it.
TiledPose PlaceTiledObject(const TiledObject& object, const TiledUnits& units);

}  // namespace ember::detail
