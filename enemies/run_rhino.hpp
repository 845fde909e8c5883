#pragma once
#include "platform/core/behaviour.hpp"

namespace ember {

template <class T>
class TypeBuilder;

/// Marks a runner that a path agent moves for the level data; it has no fields and does nothing.
class Run_Rhino final : public Behaviour {
public:
    static void Describe(TypeBuilder<Run_Rhino>& t);
};

}  // namespace ember
