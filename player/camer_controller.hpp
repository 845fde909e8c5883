#pragma once
#include "platform/core/behaviour.hpp"

namespace ember {

template <class T>
class TypeBuilder;

/// A camera mover for looking over a level by hand: the arrow keys move it sideways within its
/// clamps, and holding Space writes its starting x to the log.
class CamerController final : public Behaviour {
public:
    static void Describe(TypeBuilder<CamerController>& t);

    /// World units per second.
    float speed = 0;
    /// World x limits: it moves right only while below clampRight, left only while above clampLeft.
    float clampLeft = 0;
    float clampRight = 0;
    /// Its x on start.
    float cameraX = 0;

    void OnStart() override;
    void OnFrame() override;
};

}  // namespace ember
