#pragma once
#include "platform/core/behaviour.hpp"

namespace ember {

template <class T>
class TypeBuilder;

/// A drifting cloud: moves right at its speed and removes itself once past its end x.
class cloudScrip final : public Behaviour {
public:
    static void Describe(TypeBuilder<cloudScrip>& t);

    /// World units per second, to the right.
    float _speed = 2;
    /// World x beyond which the cloud is removed.
    float _endPosX = 0;

    /// Sets the speed (world units per second) and the end x.
    void startFloating(float speed, float endPosX);

    void OnFrame() override;
};

}  // namespace ember
