#pragma once
#include <string>

#include "platform/core/layer_mask.hpp"
#include "platform/core/math.hpp"
#include "platform/scene/scene_definition.hpp"
#include "platform/scene/scene_file.hpp"
#include "platform/system/curve.hpp"

// Turning written values into the runtime's plain types. Each returns "" or the reason the value
// does not fit, worded to follow "field Type.name: " in a message.
namespace ember::detail {

/// A finite number a float can hold.
std::string ReadFloat(const DataValue& value, float& out);
/// A whole number an int can hold.
std::string ReadInt(const DataValue& value, int& out);
/// [x, y] (z stays `out.z`) or [x, y, z].
std::string ReadVector3(const DataValue& value, Vector3& out);
/// [x, y].
std::string ReadVector2(const DataValue& value, Vector2& out);
/// Degrees about z, or Euler degrees [x, y, z].
std::string ReadRotation(const DataValue& value, Vector3& out);
/// One number for every axis, [x, y] (z 1) or [x, y, z].
std::string ReadScale(const DataValue& value, Vector3& out);
/// [r, g, b], [r, g, b, a] or "#rrggbb" / "#rrggbbaa".
std::string ReadColor(const DataValue& value, Color& out);
/// A layer number 0 to 31 or a layer name.
std::string ReadLayer(const DataValue& value, const LayerLookup& layers, int& out);
/// A number (the bits) or a list of layer names and numbers.
std::string ReadLayerMask(const DataValue& value, const LayerLookup& layers, LayerMask& out);
/// {"keys": [[time, value, inSlope, outSlope] or [time, value], ...]}; a slope may be "inf" or "-inf".
std::string ReadCurve(const DataValue& value, Curve& out);

}  // namespace ember::detail
