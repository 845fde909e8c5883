#include "platform/system/curve.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace ember {

namespace {

bool EarlierKey(const CurveKey& left, const CurveKey& right) {
    return left.time < right.time;
}

/// The segment between two keys, k1.time > k0.time, at time t inside it.
float EvaluateSegment(const CurveKey& k0, const CurveKey& k1, float t) {
    if (std::isinf(k0.outSlope) || std::isinf(k1.inSlope)) return k0.value;
    const float dt = k1.time - k0.time;
    const float s = (t - k0.time) / dt;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    return h00 * k0.value + h10 * k0.outSlope * dt + h01 * k1.value + h11 * k1.inSlope * dt;
}

}  // namespace

Curve::Curve(std::vector<CurveKey> keys) : keys_(std::move(keys)) {
    std::stable_sort(keys_.begin(), keys_.end(), EarlierKey);
}

Curve Curve::Linear(float t0, float v0, float t1, float v1) {
    const float slope = t1 == t0 ? 0.0f : (v1 - v0) / (t1 - t0);
    return Curve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

Curve Curve::EaseInOut(float t0, float v0, float t1, float v1) {
    return Curve({{t0, v0, 0.0f, 0.0f}, {t1, v1, 0.0f, 0.0f}});
}

Curve Curve::Constant(float t0, float t1, float value) {
    return EaseInOut(t0, value, t1, value);
}

std::size_t Curve::AddKey(const CurveKey& key) {
    const auto place = std::upper_bound(keys_.begin(), keys_.end(), key, EarlierKey);
    // Take the index before inserting: the insert may move the whole vector.
    const auto index = static_cast<std::size_t>(place - keys_.begin());
    keys_.insert(place, key);
    return index;
}

float Curve::Evaluate(float t) const {
    if (keys_.empty()) return 0.0f;
    // Written as negations so a NaN time lands on the first value instead of past the end.
    if (!(t > keys_.front().time)) return keys_.front().value;
    if (!(t < keys_.back().time)) return keys_.back().value;
    // The first key later than t; keys sharing a time are skipped past, so the segment is never empty.
    const auto next = std::upper_bound(keys_.begin(), keys_.end(), t,
                                       [](float time, const CurveKey& key) { return time < key.time; });
    return EvaluateSegment(*(next - 1), *next, t);
}

}  // namespace ember
