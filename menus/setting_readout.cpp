/*
 * Writes a slider's value as text into a label, by the kind of setting the slider stands for.
 * OnFrame compares the value and the localization version with those last written and calls Text
 * just when one differs, so the label follows both the slider and a language change.
 */
#include "menus/setting_readout.hpp"

#include <cmath>
#include <cstdio>

#include "platform/audio/audio_mixer.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/locale/localization.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/text_label.hpp"
#include "save/stored_settings.hpp"

namespace ember {

void SettingReadout::Describe(TypeBuilder<SettingReadout>& t) {
    t.Field("slider", &SettingReadout::slider).Field("label", &SettingReadout::label).Field("shows", &SettingReadout::shows);
}
EMBER_REGISTER_COMPONENT(SettingReadout);

std::string SettingReadout::Text(Kind kind, float value, const std::string& off) {
    char text[32];
    switch (kind) {
        case Kind::Volume: {
            const float decibels = settings::VolumeDecibels(value);
            // Checked before formatting, so silence reads as a word and not as a number.
            if (decibels <= AudioMixer::kSilenceDecibels) return off;
            // Rounded to a whole number with its sign written: -19.6 reads "-20 dB".
            std::snprintf(text, sizeof text, "%+d dB", static_cast<int>(std::lround(decibels)));
            break;
        }
        case Kind::Brightness:
            // Neutral is 0.5, hence the factor 200: 0.5 reads "100%", 0.25 reads "50%".
            std::snprintf(text, sizeof text, "%d%%", static_cast<int>(std::lround(value * 200)));
            break;
        case Kind::Percent:
            std::snprintf(text, sizeof text, "%d%%", static_cast<int>(std::lround(value * 100)));
            break;
        // Value 0 gives 20 / 10, "x2.00"; value 1 gives 20 / 20, "x1.00".
        case Kind::Zoom:
            // The widest view (20) is x1; a closer camera shows the world larger.
            std::snprintf(text, sizeof text, "x%.2f", 20.0 / (10.0 + 10.0 * static_cast<double>(value)));
            break;
    }
    return text;
}

void SettingReadout::OnStart() {
    // A label set in the level data wins over the object's own.
    if (!label) label = GetObject().GetComponent<TextLabel>();
}

void SettingReadout::OnFrame() {
    if (!slider || !label) return;
    Localization* localization = GetWorld().Find<Localization>();
    const std::uint64_t version = localization ? localization->Version() : 0;
    if (slider->Value() == shown_ && version == shownVersion_) return;
    shown_ = slider->Value();
    shownVersion_ = version;
    label->SetText(Text(shows, shown_, localization ? localization->Text("settings.off") : "Off"));
}

}  // namespace ember
