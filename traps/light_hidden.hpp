#pragma once
#include "platform/core/behaviour.hpp"

namespace ember {

template <class T>
class TypeBuilder;

/// Marks a hidden zone's light in the level data; it does nothing itself.
class LightHidden final : public Behaviour {
public:
    static void Describe(TypeBuilder<LightHidden>& t);
};

}  // namespace ember
