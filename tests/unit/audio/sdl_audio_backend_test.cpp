/*
 * Runs the SDL backend against the real SDL_mixer library and asks that library, through its Mix_
 * functions, whether each call had its effect. The suite writes small WAV files to a temporary
 * folder once, and each test then opens its own backend over that folder. Tests choose the voice
 * numbers, and ChannelOf leads from a voice to the mixer channel to look at. SDL_mixer's state
 * belongs to the whole process, so one backend must be closed before the next opens. Sounds run in
 * real time here, so tests that wait for an end have to poll.
 */
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "platform/audio/audio_clip_cache.hpp"
#include "platform/audio/audio_mixer.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/audio/audio_system.hpp"
#include "platform/audio/sdl_audio_backend.hpp"
#include "platform/core/world.hpp"
#include "platform/system/log.hpp"

namespace ember {
namespace {

namespace fs = std::filesystem;

/// A mono 16-bit sine WAV of `seconds`.
void WriteWav(const fs::path& file, double seconds) {
    const std::uint32_t rate = 22050;
    // The fraction is cut off: 0.01 s at 22050 Hz gives 220 frames.
    const auto frames = static_cast<std::uint32_t>(seconds * rate);
    std::ofstream out(file, std::ios::binary);
    // Writes the bytes in the machine's own order, which is what WAV expects on a little-endian
    // machine.
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The RIFF size leaves out the first 8 bytes: 36 more header bytes plus 2 per frame, so 476
    // for 220 frames.
    u32(36 + frames * 2);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(1);
    u32(rate);
    // Bytes per second, then bytes per frame, then bits per sample; all three follow from one
    // 16-bit channel and must agree with each other.
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(frames * 2);
    // The value goes through int16 first so that negative samples keep their bit pattern when
    // written as unsigned. The peak of 8000 stays far inside the 16-bit range.
    for (std::uint32_t i = 0; i < frames; ++i) u16(static_cast<std::uint16_t>(std::int16_t(8000 * std::sin(i * 0.05))));
}

// Relies on the log levels being ordered by severity, so that asking for warnings counts errors
// too.
int CountAtLeast(const Log& log, LogLevel level) {
    int count = 0;
    for (const LogEntry& entry : log.Entries()) count += entry.level >= level ? 1 : 0;
    return count;
}

std::string Lines(const Log& log) {
    std::string text;
    for (const LogEntry& entry : log.Entries()) text += entry.message + "\n";
    return text;
}

class SdlAudio : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The tests' environment says so already; a run by hand needs no sound card either.
        ::setenv("SDL_AUDIODRIVER", "dummy", 0);
        // The process id keeps test programs running side by side out of each other's folder.
        folder_ = fs::temp_directory_path() / ("emberline_sdl_audio_" + std::to_string(::getpid()));
        fs::create_directories(folder_ / "sfx");
        // The blip ends almost at once, for tests that wait for an end; the tone is long enough to
        // be still playing while a test looks at it.
        WriteWav(folder_ / "sfx" / "blip.wav", 0.01);
        WriteWav(folder_ / "sfx" / "tone.wav", 3.0);
        // Carries the RIFF and WAVE marks but no valid chunks after them, so the file can be
        // opened but not decoded.
        std::ofstream(folder_ / "sfx" / "broken.wav", std::ios::binary) << "RIFF....WAVEnot a sound at all";
    }
    static void TearDownTestSuite() { fs::remove_all(folder_); }

    void SetUp() override {
        log_.SetEcho(false);
        Open({});
        std::string error;
        // The cache goes away at the end of SetUp; the clips live on through the references held
        // by the fixture.
        AudioClipCache cache(folder_);
        blip_ = cache.Get("sfx/blip.wav", error);
        tone_ = cache.Get("sfx/tone.wav", error);
        ASSERT_TRUE(blip_ && tone_) << error;
    }
    void Open(const SdlAudioSettings& settings) {
        // The old backend has to be gone first. Plain assignment would build the new one while the
        // old still had the device, and then run the old one's destructor after it.
        backend_.reset();
        backend_ = std::make_unique<SdlAudioBackend>(log_, folder_, settings);
        ASSERT_TRUE(backend_->IsOpen()) << Lines(log_);
    }
    void Play(VoiceId voice, const AssetRef<AudioClip>& clip, float gain = 1, bool loop = false, bool stream = false) {
        VoiceStart start;
        start.voice = voice;
        start.clip = clip;
        start.gain = gain;
        start.loop = loop;
        start.stream = stream;
        backend_->Play(start);
    }
    /// Sounds end in real time on the dummy device; waits at most a few seconds for it.
    static bool Eventually(const std::function<bool()>& done) {
        // At least 3 s in 5 ms steps before giving up. The condition is asked once more at the
        // end, so it must bear being called again after it has come true.
        for (int i = 0; i < 600 && !done(); ++i) SDL_Delay(5);
        return done();
    }

    static inline fs::path folder_;
    Log log_;
    // Declared after the log it writes to, so it is destroyed while the log still exists.
    std::unique_ptr<SdlAudioBackend> backend_;
    AssetRef<AudioClip> blip_, tone_;
};

// Gain 1 corresponds to MIX_MAX_VOLUME, 128, so 0.25 gives 32 and 0.75 gives 96. Gains above 1 are
// cut to 128, and negative ones and NaN become 0.
TEST_F(SdlAudio, GainsMapOntoTheMixerVolume) {
    const struct {
        float gain;
        int volume;
    } cases[] = {{0, 0},     {0.25f, 32}, {0.5f, 64}, {1, MIX_MAX_VOLUME}, {1.8f, MIX_MAX_VOLUME},
                 {-0.5f, 0}, {std::numeric_limits<float>::quiet_NaN(), 0}};
    VoiceId voice = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gain);
        Play(voice, tone_, c.gain);
        int channel = backend_->ChannelOf(voice);
        ASSERT_GE(channel, 0);
        // A volume of -1 asks for the current value without changing it.
        EXPECT_EQ(Mix_Volume(channel, -1), c.volume);
        // The detour over 0.75 makes the next SetGain a real change, so it cannot pass merely
        // because Play had set the right volume.
        backend_->SetGain(voice, 0.75f);
        EXPECT_EQ(Mix_Volume(channel, -1), 96);
        backend_->SetGain(voice, c.gain);
        EXPECT_EQ(Mix_Volume(channel, -1), c.volume);
        Play(voice + 1, tone_, 0.75f, false, true);
        EXPECT_EQ(Mix_VolumeMusic(-1), 96);
        backend_->SetGain(voice + 1, c.gain);
        EXPECT_EQ(Mix_VolumeMusic(-1), c.volume);
        voice += 2;
    }
}

TEST_F(SdlAudio, OverlappingVoicesShareOneDecodedClipAndStopPauseAndResumeAlone) {
    Play(1, tone_);
    Play(2, tone_);
    Play(3, tone_);
    EXPECT_EQ(backend_->LoadedClips(), 1u);
    int first = backend_->ChannelOf(1), second = backend_->ChannelOf(2), third = backend_->ChannelOf(3);
    ASSERT_GE(first, 0);
    ASSERT_GE(second, 0);
    ASSERT_GE(third, 0);
    EXPECT_NE(first, second);
    // Channel -1 counts the busy channels. Paused ones are included, so a paused voice has to be
    // told apart with Mix_Paused.
    EXPECT_EQ(Mix_Playing(-1), 3);

    backend_->Stop(1);
    EXPECT_EQ(Mix_Playing(first), 0);
    EXPECT_EQ(backend_->ChannelOf(1), SdlAudioBackend::kNoChannel);
    backend_->Pause(2);
    EXPECT_EQ(Mix_Paused(second), 1);
    EXPECT_EQ(Mix_Paused(third), 0);
    EXPECT_EQ(backend_->VoiceCount(), 2u);  // a paused voice is still there
    backend_->Resume(2);
    EXPECT_EQ(Mix_Paused(second), 0);
    EXPECT_EQ(Mix_Playing(-1), 2);
}

TEST_F(SdlAudio, AOneShotThatRanOutIsLetGoAndALoopGoesOn) {
    Play(1, blip_);
    Play(2, blip_, 1, true);
    // Kept to show later that the loop stays on its channel when its neighbour ends.
    int loop = backend_->ChannelOf(2);
    ASSERT_TRUE(Eventually([&] { return backend_->ChannelOf(1) == SdlAudioBackend::kNoChannel; }));
    EXPECT_EQ(backend_->VoiceCount(), 1u);
    EXPECT_EQ(backend_->ChannelOf(2), loop);
    EXPECT_EQ(Mix_Playing(loop), 1);
}

TEST_F(SdlAudio, AVoiceThatRanOutDoesNotReachTheSoundNowOnItsChannel) {
    Play(1, blip_);
    int channel = backend_->ChannelOf(1);
    // Waits on SDL_mixer, not on ChannelOf, so the backend is not asked about voice 1 before voice
    // 2 takes over the channel.
    ASSERT_TRUE(Eventually([&] { return Mix_Playing(channel) == 0; }));
    Play(2, tone_, 0.5f);
    ASSERT_EQ(backend_->ChannelOf(2), channel);  // the first free channel is taken again
    // Calls for the finished voice must have no effect. Otherwise they would mute, pause or stop
    // the tone, which has to stay at 0.5 * 128 = 64 and playing.
    backend_->SetGain(1, 0);
    backend_->Pause(1);
    backend_->Stop(1);
    EXPECT_EQ(Mix_Volume(channel, -1), 64);
    EXPECT_EQ(Mix_Paused(channel), 0);
    EXPECT_EQ(Mix_Playing(channel), 1);
}

// After Release the backend no longer counts the voice. A one-shot may finish by itself, but a
// loop would go on without end, so it is halted.
TEST_F(SdlAudio, ReleaseLetsAVoicePlayOutButEndsALoop) {
    Play(1, tone_);
    Play(2, tone_, 1, true);
    int once = backend_->ChannelOf(1), loop = backend_->ChannelOf(2);
    backend_->Release(1);
    backend_->Release(2);
    EXPECT_EQ(Mix_Playing(once), 1);
    EXPECT_EQ(Mix_Playing(loop), 0);
    EXPECT_EQ(backend_->VoiceCount(), 0u);
    backend_->Stop(1);  // the system is done with it; the tail is not cut
    EXPECT_EQ(Mix_Playing(once), 1);
}

TEST_F(SdlAudio, MusicStreamsOneAtATime) {
    Play(1, tone_, 1, true, true);
    EXPECT_EQ(backend_->ChannelOf(1), SdlAudioBackend::kMusicChannel);
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    EXPECT_EQ(Mix_Playing(-1), 0);  // no effect channel taken

    // SDL_mixer plays one music stream at a time, so the newer voice replaces the older. Stopping
    // the replaced voice afterwards must leave the new music alone.
    Play(2, tone_, 1, true, true);  // takes over
    EXPECT_EQ(backend_->ChannelOf(1), SdlAudioBackend::kNoChannel);
    EXPECT_EQ(backend_->ChannelOf(2), SdlAudioBackend::kMusicChannel);
    backend_->Stop(1);
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    backend_->Pause(2);
    EXPECT_EQ(Mix_PausedMusic(), 1);
    backend_->Resume(2);
    EXPECT_EQ(Mix_PausedMusic(), 0);
    backend_->Stop(2);
    EXPECT_EQ(Mix_PlayingMusic(), 0);
    EXPECT_EQ(backend_->VoiceCount(), 0u);

    // A stream that does not loop is let go at its end, just like a voice on an effect channel.
    Play(3, blip_, 1, false, true);
    EXPECT_TRUE(Eventually([&] { return backend_->ChannelOf(3) == SdlAudioBackend::kNoChannel; }));
}

TEST_F(SdlAudio, BusyChannelsAreAddedToUpToTheLimit) {
    Open({.voices = 4});
    // Looping voices cannot end and free a channel halfway through. Gain 0 does not spare a
    // channel either: a silent voice takes one like any other. The last three find none left and
    // share a single warning.
    for (VoiceId voice = 1; voice <= SdlAudioBackend::kMaxVoices + 3; ++voice) Play(voice, tone_, 0, true);
    EXPECT_EQ(Mix_Playing(-1), SdlAudioBackend::kMaxVoices);
    EXPECT_EQ(backend_->VoiceCount(), std::size_t(SdlAudioBackend::kMaxVoices));
    EXPECT_EQ(backend_->ChannelOf(SdlAudioBackend::kMaxVoices + 1), SdlAudioBackend::kNoChannel);
    EXPECT_EQ(CountAtLeast(log_, LogLevel::Warning), 1) << Lines(log_);
}

TEST_F(SdlAudio, AFileTheDeviceCannotPlayIsOneErrorAndSilence) {
    auto broken = std::make_shared<AudioClip>("broken", 1.0f);
    broken->SetPath("sfx/broken.wav");
    auto missing = std::make_shared<AudioClip>("missing", 1.0f);
    missing->SetPath("sfx/missing.ogg");
    for (VoiceId voice = 1; voice <= 4; ++voice) {
        // Voices 1 and 2 try the broken and the missing file as effects, 3 and 4 the same files as
        // streams. Two files in two ways make four errors, and voice 5 repeats the first
        // combination without adding a fifth.
        Play(voice, voice % 2 ? broken : missing, 1, false, voice > 2);
        EXPECT_EQ(backend_->ChannelOf(voice), SdlAudioBackend::kNoChannel);
    }
    EXPECT_EQ(backend_->VoiceCount(), 0u);
    ASSERT_EQ(CountAtLeast(log_, LogLevel::Error), 4) << Lines(log_);  // once per file and way of playing
    EXPECT_NE(log_.Entries()[0].message.find("sfx/broken.wav"), std::string::npos);
    EXPECT_NE(log_.Entries()[1].message.find("sfx/missing.ogg"), std::string::npos);
    Play(5, broken);
    EXPECT_EQ(CountAtLeast(log_, LogLevel::Error), 4);
}

TEST_F(SdlAudio, SourcesInAWorldStartAndStopDeviceVoices) {
    AudioMixer mixer;
    World world{log_};
    // World and system are local, so both are gone before the fixture destroys the backend they
    // play on.
    AudioSystem audio{world, mixer, *backend_};
    AudioSource& source = world.CreateObject("Music").AddComponent<AudioSource>();
    source.clip = tone_;
    source.volume = 0.5f;
    source.loop = true;
    source.Play();
    source.PlayOneShot(tone_);
    world.RunFrame(1.0 / 60);
    EXPECT_EQ(backend_->VoiceCount(), 2u);
    EXPECT_EQ(Mix_Playing(-1), 2);
    // Stop ends the one-shot together with the looping clip, and the device is silent without
    // another frame.
    source.Stop();
    EXPECT_EQ(backend_->VoiceCount(), 0u);
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST(SdlAudioWithoutDevice, WarnsOnceAndStaysSilent) {
    const char* before = std::getenv("SDL_AUDIODRIVER");
    // Copied before the variable is changed, because setenv may invalidate the text getenv points
    // to.
    std::string saved = before ? before : "";
    ::setenv("SDL_AUDIODRIVER", "no_such_sound_driver", 1);
    Log log;
    log.SetEcho(false);
    {
        // The inner block destroys the backend before the log is checked, so the single warning
        // covers opening, every call below and closing.
        SdlAudioBackend backend(log, fs::temp_directory_path());
        EXPECT_FALSE(backend.IsOpen());
        auto clip = std::make_shared<AudioClip>("jump", 0.2f);
        clip->SetPath("sfx/jump.wav");
        for (bool stream : {false, true}) {
            VoiceStart start;
            start.voice = 1;
            start.clip = clip;
            start.stream = stream;
            backend.Play(start);
            backend.SetGain(1, 0.5f);
            backend.Pause(1);
            backend.Resume(1);
            backend.Release(1);
            backend.Stop(1);
        }
        EXPECT_EQ(backend.VoiceCount(), 0u);
        EXPECT_EQ(backend.ChannelOf(1), SdlAudioBackend::kNoChannel);
        EXPECT_EQ(backend.LoadedClips(), 0u);
    }
    // A variable that was unset before must be unset again; an empty value would not be the same
    // to later tests.
    if (before) {
        ::setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    } else {
        ::unsetenv("SDL_AUDIODRIVER");
    }
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].level, LogLevel::Warning);
    EXPECT_NE(log.Entries()[0].message.find("without sound"), std::string::npos);
}

}  // namespace
}  // namespace ember
