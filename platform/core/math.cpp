#include "platform/core/math.hpp"

#include <cmath>
#include <glm/gtc/constants.hpp>

namespace ember {
namespace {

float WrapDegrees(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0) wrapped += 360.0f;
    // fmod can land on 360 after the correction for tiny negatives.
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

// Snaps values a rounding error away from a whole degree, so 90 reads back as 90, not 89.99999.
float Tidy(float degrees) {
    float rounded = std::round(degrees);
    return std::abs(degrees - rounded) < 1e-3f ? rounded : degrees;
}

}  // namespace

Quaternion QuaternionFromEuler(const Vector3& degrees) {
    Vector3 r = glm::radians(degrees);
    Quaternion qx = glm::angleAxis(r.x, Vector3(1, 0, 0));
    Quaternion qy = glm::angleAxis(r.y, Vector3(0, 1, 0));
    Quaternion qz = glm::angleAxis(r.z, Vector3(0, 0, 1));
    return qy * qx * qz;
}

Vector3 EulerFromQuaternion(const Quaternion& rotation) {
    Quaternion q = glm::normalize(rotation);
    // Inverse of qy * qx * qz: x from the matrix element that only x's sine reaches.
    float sinX = 2.0f * (q.w * q.x - q.y * q.z);
    sinX = glm::clamp(sinX, -1.0f, 1.0f);
    float x = std::asin(sinX);
    float y, z;
    if (std::abs(sinX) < 0.99999f) {
        y = std::atan2(2.0f * (q.x * q.z + q.w * q.y), 1.0f - 2.0f * (q.x * q.x + q.y * q.y));
        z = std::atan2(2.0f * (q.x * q.y + q.w * q.z), 1.0f - 2.0f * (q.x * q.x + q.z * q.z));
    } else {
        // Gimbal lock: y and z turn about the same axis; put it all in y.
        y = std::atan2(-2.0f * (q.x * q.z - q.w * q.y), 1.0f - 2.0f * (q.y * q.y + q.z * q.z));
        z = 0;
    }
    Vector3 d = glm::degrees(Vector3(x, y, z));
    return {WrapDegrees(Tidy(d.x)), WrapDegrees(Tidy(d.y)), WrapDegrees(Tidy(d.z))};
}

Quaternion QuaternionFromAxisAngle(const Vector3& axis, float degrees) {
    float length = glm::length(axis);
    if (length <= 0.0f) return Quaternion(1, 0, 0, 0);
    return glm::angleAxis(glm::radians(degrees), axis / length);
}

}  // namespace ember
