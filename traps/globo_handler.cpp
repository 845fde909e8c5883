/*
 * Polls the watched balloons every frame and switches a further object on while none of them is
 * left.
 */
#include "traps/globo_handler.hpp"

#include <algorithm>

#include "platform/core/scene_object.hpp"
#include "platform/core/type_registry.hpp"

namespace ember {

void GloboHandler::Describe(TypeBuilder<GloboHandler>& t) {
    t.Field("objectsToCheck", &GloboHandler::objectsToCheck).Field("fourthObject", &GloboHandler::fourthObject);
}

void GloboHandler::OnFrame() {
    if (AnyLeft()) return;
    if (fourthObject) fourthObject->SetActive(true);
}

bool GloboHandler::AnyLeft() const {
    // any_of is false for an empty list, so with no balloons listed the object comes on in the
    // first frame.
    return std::any_of(objectsToCheck.begin(), objectsToCheck.end(),
                       [](const Ref<SceneObject>& balloon) { return balloon && balloon->ActiveSelf(); });
}

EMBER_REGISTER_COMPONENT(GloboHandler);

}  // namespace ember
