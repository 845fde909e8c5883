#pragma once
#include "platform/core/behaviour.hpp"
#include "platform/core/math.hpp"
#include "platform/core/object.hpp"

namespace ember {

template <class T>
class TypeBuilder;
class Image;
class Slider;

/// The brightness slider of the settings screen and its preview: a full-screen overlay, black and
/// fading out up to the neutral 0.5, white and growing from there.
class Brightness final : public Behaviour {
public:
    static void Describe(TypeBuilder<Brightness>& t);

    Ref<Slider> slider;  ///< 0 to 1, 0.5 neutral
    float sliderValue = 0;
    Ref<Image> panelBrillo;  ///< the full-screen overlay

    /// The overlay's colour for a slider value s: black at 1 - 2s below 0.5, white at
    /// 0.05 + 1.9 (s - 0.5) from 0.5 up.
    static Color PreviewColor(float s);

    void UpdateBrightness();
    /// Bound to the slider's change.
    void ChangeSlider();

    void OnStart() override;
};

}  // namespace ember
