#pragma once
#include "platform/core/behaviour.hpp"

namespace ember {

template <class T>
class TypeBuilder;

/// The walk of a body that its Health stops on death. Health stays below the enemies that walk
/// (enemies/ includes player/, never the other way), so it knows the walk only through this.
class Patrol : public Behaviour {
public:
    static void Describe(TypeBuilder<Patrol>& t);

    /// Stops the walk for good; the body is dying.
    virtual void StopWalking() = 0;
};

}  // namespace ember
