#pragma once
#include "platform/core/behaviour.hpp"

namespace ember {

template <class T>
class TypeBuilder;

/// The level map's Shop button: opens the shop scene.
class OpenShop final : public Behaviour {
public:
    static void Describe(TypeBuilder<OpenShop>& t);
    void Open();
};

}  // namespace ember
