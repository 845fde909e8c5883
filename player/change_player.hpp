#pragma once
#include <vector>

#include "platform/core/behaviour.hpp"
#include "platform/core/object.hpp"

namespace ember {

class SceneObject;
template <class T>
class TypeBuilder;

/// Shows only the player object of the equipped skin; each skin is its own player object.
class changePlayer final : public Behaviour {
public:
    std::vector<Ref<SceneObject>> player;  ///< the player objects, one per skin, in skin order

    static void Describe(TypeBuilder<changePlayer>& t);
    void OnCreate() override;
};

}  // namespace ember
