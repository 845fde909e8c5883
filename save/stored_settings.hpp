#pragma once
// The settings the store keeps, turned into what the mixer and the display take. The settings
// screen and the game's start share these, so a level played after a restart sounds and runs as
// the player left it.

namespace ember {

class AudioMixer;
class Display;
class Log;
class Store;

namespace settings {

/// The mixer level of a volume slider position p (0 to 1): min(p x 100 - 80, 6) dB, so -80 dB (the
/// mixer's silence) at 0 and +6 dB from 0.86 up. p is held to 0..1 first (NaN reads as 0), so no
/// position ever gives a level below silence or one that is not a number.
float VolumeDecibels(float position);

/// The frame rates of the frame-rate list, in its order, and the entry a rate shows as (60's for a
/// rate not in the list).
inline constexpr int kFrameRates[] = {30, 45, 60, 90, 120};
inline constexpr int kFrameRateCount = 5;
int FrameRateEntry(int framesPerSecond);
/// The stored target frame rate; one that is not above 0 (which would take the limiter off and
/// spin the machine) reads as the default 60.
int StoredFrameRate(const Store& store);

/// At the game's start: sends the volumes, frame rate and quality level the player has chosen to
/// the mixer and the display. Keys never written leave the mixer and display at their own
/// defaults, as a new installation has them.
void ApplyStoredSettings(const Store& store, AudioMixer& mixer, Display& display);
/// The stored resolution entry and full screen (at the game's start, and again once the window
/// exists). An entry beyond the screen's modes is left alone, with a warning when `log` is given.
void ApplyStoredResolution(const Store& store, Display& display, Log* log);

}  // namespace settings
}  // namespace ember
