#pragma once
#include <utility>
#include <vector>

#include "platform/core/behaviour.hpp"
#include "platform/core/object.hpp"

namespace ember {

template <class T>
class TypeBuilder;
class Graphic;

/// On the parent of on-screen controls: at start, fades every graphic below it to the opacity the
/// player chose in the layout editor (touch_options.json), on top of the art's own see-through.
class TouchControlsOpacity final : public Behaviour {
public:
    static void Describe(TypeBuilder<TouchControlsOpacity>& t);

    /// The opacity applied last (read-only in the level data).
    float opacity = 1;

    /// Fades the graphics to `value` (held to the options' range) of their own alpha.
    void Apply(float value);

    void OnStart() override;

private:
    void TakeGraphics();
    std::vector<std::pair<Ref<Graphic>, float>> graphics_;  // each with its alpha from the level data
    bool taken_ = false;
};

}  // namespace ember
