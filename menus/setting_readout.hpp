#pragma once
#include <cstdint>
#include <string>

#include "platform/core/behaviour.hpp"
#include "platform/core/object.hpp"

namespace ember {

template <class T>
class TypeBuilder;
class Slider;
class TextLabel;

/// What a settings slider means, written beside it: a volume in decibels ("-20 dB", "Off" at
/// silence), a brightness in percent of neutral, the camera's size ("x1.36" of the widest), or the
/// value itself in percent (the game speed).
class SettingReadout final : public Behaviour {
public:
    static void Describe(TypeBuilder<SettingReadout>& t);

    enum class Kind { Volume = 0, Brightness = 1, Zoom = 2, Percent = 3 };

    Ref<Slider> slider;
    /// The label written; unset: the one on the same object.
    Ref<TextLabel> label;
    Kind shows = Kind::Volume;

    /// The text for a slider value of this kind; `off` is what silence reads as.
    static std::string Text(Kind kind, float value, const std::string& off = "Off");

    void OnStart() override;
    void OnFrame() override;

private:
    float shown_ = -1;
    std::uint64_t shownVersion_ = 0;
};

}  // namespace ember
