#pragma once

#include "app/report_sources.hpp"
#include "platform/data/json_document.hpp"

namespace ember {

class Component;
class SceneObject;
struct FieldOps;

/// Reports keep keys in the order they are written, so they read in the documented order.
using Json = JsonDocument;

/// A float as the shortest decimal that reads back as the same float (so identical runs give
/// byte-identical reports on every machine); NaN and infinities as null.
Json FloatJson(float value);
/// A double as its shortest round-trip decimal; NaN and infinities as null.
Json DoubleJson(double value);
/// A registered field's value: numbers, bools and strings as they are, vectors as arrays, colours
/// as [r, g, b, a], layer masks as their bits, curves as lists of keys, enums as ints, references
/// as the target object's path (or null), assets as their path (or null), arrays as arrays.
Json FieldJson(const FieldOps& ops, const void* field);
/// {"type", "enabled", "fields"} of a component.
Json ComponentJson(const Component& component);
/// An object's entry in reports and traces: path, name, tag, layer, activation, world position,
/// world rotation in Euler degrees, world scale, velocity when it has a body, and its components
/// (all but the transform, which the entry already spells out).
Json ObjectJson(const SceneObject& object, const ReportSources& sources);

}  // namespace ember
