/*
 * Carries stored choices over to the mixer and the display. ApplyStoredSettings skips keys that
 * were never written, while ApplyStoredResolution combines two keys, the mode index and the
 * full-screen flag, into one display call where it can.
 */
#include "save/stored_settings.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/audio/audio_mixer.hpp"
#include "platform/render/display.hpp"
#include "platform/store/store.hpp"
#include "platform/system/log.hpp"
#include "save/store_keys.hpp"

namespace ember::settings {

float VolumeDecibels(float position) {
    // NaN needs its own test: clamp's comparisons are all false for it, so it would come back
    // unchanged.
    const float p = std::isnan(position) ? 0.f : std::clamp(position, 0.f, 1.f);
    return std::min(p * 100.f - 80.f, 6.f);
}

int FrameRateEntry(int framesPerSecond) {
    for (int i = 0; i < kFrameRateCount; ++i) {
        if (kFrameRates[i] == framesPerSecond) return i;
    }
    // This is the position of 60 in kFrameRates and must move with it if the list changes.
    return 2;
}

int StoredFrameRate(const Store& store) {
    const int fps = store.GetInt(keys::kFps, defaults::kFps);
    return fps > 0 ? fps : defaults::kFps;
}

void ApplyStoredSettings(const Store& store, AudioMixer& mixer, Display& display) {
    if (store.HasKey(keys::kSound)) mixer.SetFloat("sound", VolumeDecibels(store.GetFloat(keys::kSound)));
    if (store.HasKey(keys::kMusic)) mixer.SetFloat("music", VolumeDecibels(store.GetFloat(keys::kMusic)));
    if (store.HasKey(keys::kFps)) display.SetTargetFrameRate(StoredFrameRate(store));
    if (store.HasKey(keys::kQualityNumber)) display.SetQualityLevel(store.GetInt(keys::kQualityNumber));
}

void ApplyStoredResolution(const Store& store, Display& display, Log* log) {
    const bool fullScreen = store.GetInt(keys::kFullScreen) == 1;
    if (!store.HasKey(keys::kResolutionNumber)) {
        // Only full screen was chosen: the screen's own mode. A window keeps the size it has.
        if (fullScreen) {
            const DisplayMode mode = display.CurrentResolution();
            display.SetResolution(mode.width, mode.height, true);
        }
        return;
    }
    const std::vector<DisplayMode> modes = display.Modes();
    const int entry = store.GetInt(keys::kResolutionNumber);
    // The index only has meaning against the current screen's mode list, so it is checked here and
    // has no fixed range in store_ranges.cpp. With 5 modes, entries 0 to 4 are usable.
    if (entry < 0 || entry >= static_cast<int>(modes.size())) {
        if (log) {
            log->Warning("store: key \"" + std::string(keys::kResolutionNumber) + "\" holds " + std::to_string(entry) +
                         ", but this screen lists " + std::to_string(modes.size()) +
                         " resolutions; the window keeps its size");
        }
        // Full screen is still honoured when the mode index is unusable, and the stored index is
        // not rewritten.
        if (fullScreen) display.SetFullScreen(true);
        return;
    }
    const DisplayMode& mode = modes[static_cast<std::size_t>(entry)];
    display.SetResolution(mode.width, mode.height, fullScreen);
}

}  // namespace ember::settings
