#pragma once
#include <cstddef>
#include <vector>

namespace ember {

/// One key of a curve. Slopes are in value units per time unit; an infinite slope on either
/// side of a segment makes that segment a step.
struct CurveKey {
    float time = 0.0f;
    float value = 0.0f;
    float inSlope = 0.0f;   ///< slope arriving at this key from the left
    float outSlope = 0.0f;  ///< slope leaving this key to the right
};

/// A keyed curve: cubic Hermite between neighbouring keys, holding the first and last values
/// outside the keys. Keys stay sorted by time; keys at equal times keep their order of insertion.
class Curve final {
  public:
    Curve() = default;
    /// Takes the keys in any order.
    explicit Curve(std::vector<CurveKey> keys);

    /// Two keys with the straight-line slope between them (slope 0 when t0 == t1).
    static Curve Linear(float t0, float v0, float t1, float v1);
    /// Two keys with zero slopes: starts and ends flat.
    static Curve EaseInOut(float t0, float v0, float t1, float v1);
    /// Two flat keys at the same value.
    static Curve Constant(float t0, float t1, float value);

    /// Inserts a key at its place by time (after any key at the same time); returns its index.
    std::size_t AddKey(const CurveKey& key);
    const std::vector<CurveKey>& Keys() const { return keys_; }

    /// The curve's value at time t. An empty curve is 0; one key is constant; before the first key
    /// the first value, from the last key on the last value; a NaN time reads as the first value.
    float Evaluate(float t) const;

  private:
    std::vector<CurveKey> keys_;
};

}  // namespace ember
