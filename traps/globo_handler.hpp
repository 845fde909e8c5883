#pragma once
#include <vector>

#include "platform/core/behaviour.hpp"
#include "platform/core/object.hpp"

namespace ember {

template <class T>
class TypeBuilder;
class SceneObject;

/// Watches target balloons and switches a further object on once none of them is switched on
/// itself any more (a balloon hidden only by a parent still counts as there).
class GloboHandler final : public Behaviour {
public:
    static void Describe(TypeBuilder<GloboHandler>& t);

    /// The balloons watched; destroyed or empty entries count as gone.
    std::vector<Ref<SceneObject>> objectsToCheck;
    /// Switched on when every watched balloon is gone (every frame from then on).
    Ref<SceneObject> fourthObject;

    void OnFrame() override;

private:
    bool AnyLeft() const;
};

}  // namespace ember
