#pragma once
#include "platform/core/behaviour.hpp"

namespace ember {

template <class T>
class TypeBuilder;

/// Marks a wraith for the level data; it has no fields and does nothing.
class Wraith final : public Behaviour {
public:
    static void Describe(TypeBuilder<Wraith>& t);
};

}  // namespace ember
