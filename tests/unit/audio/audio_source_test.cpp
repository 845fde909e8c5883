/*
 * Runs audio sources in a small world and checks what reaches a recording backend instead of a
 * sound device. A test sets a source's fields, starts it with Play or PlayOneShot, and runs frames
 * of 1/60 s; the audio system then moves voices on and passes them their current gains. Each start
 * adds one entry to the recorder, and the entry's state and gain follow the voice afterwards, so
 * the tests look at the same entry again after later frames.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_mixer.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/audio/audio_system.hpp"
#include "platform/audio/recording_audio_backend.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/system/log.hpp"
#include "tests/support/animator_kit.hpp"

namespace ember {
namespace {

constexpr double kDt = 1.0 / 60;

using test::Clip;

// Declared in this order so the audio system goes first and the world's shutdown finds it gone.
class AudioSourceTest : public ::testing::Test {
protected:
    AudioSourceTest() { log.SetEcho(false); }

    // Sets the fields after the component has been added. On an object that is already live the
    // source therefore exists before its group and volume are known, so a test that depends on the
    // first enable uses a staged object.
    AudioSource& AddSource(SceneObject& object, const char* group, float volume = 1.0f) {
        AudioSource& source = object.AddComponent<AudioSource>();
        source.output = group;
        source.volume = volume;
        return source;
    }
    void RunFrames(int count) {
        for (int i = 0; i < count; ++i) world.RunFrame(kDt);
    }
    // Needs at least one recorded play, since back() on an empty vector is undefined. Tests call
    // it afresh after each step to see the entry's present state and gain.
    const RecordedPlay& LastPlay() const { return recorder.Plays().back(); }

    Log log;
    RecordingAudioBackend recorder;
    AudioMixer mixer;
    World world{log};
    AudioSystem audio{world, mixer, recorder};
};

// The source is the object's path from its root, such as "Level/Saw". The volume is the one at the
// start of the play: source volume x one-shot scale x group gain.
struct ExpectedPlay {
    int frame;
    const char* clip;
    const char* source;
    float volume;
    const char* group;
};

TEST_F(AudioSourceTest, OneShotsAndLoopsAreRecorded) {
    SceneObject& level = world.CreateObject("Level");
    AudioSource& shared = AddSource(world.CreateObject("SoundManager"), "Effects", 0.8f);
    AudioSource& saw = AddSource(world.CreateObject("Saw", &level), "Effects", 0.5f);
    AudioSource& music = AddSource(world.CreateObject("Music"), "Music", 0.3f);
    saw.clip = Clip("saw", 0.4f);
    saw.loop = true;
    music.clip = Clip("theme", 30.0f);
    music.loop = true;
    music.stream = true;
    AssetRef<AudioClip> jump = Clip("jump", 0.2f), hit = Clip("hit", 0.1f);
    // These levels halve the Effects group and bring Music down to a tenth. They are set before
    // the first play because the recorded volumes include them.
    ASSERT_TRUE(mixer.SetFloat("sound", -6.0206f));
    ASSERT_TRUE(mixer.SetFloat("music", -20.0f));

    // A play made between frames carries the number of the frame that ran last, hence 3 here and
    // 10 after the next seven.
    RunFrames(4);  // frames 0..3
    saw.Play();
    music.Play();
    RunFrames(7);  // to frame 10
    shared.PlayOneShot(jump, 0.5f);
    shared.PlayOneShot(hit);  // overlaps the jump
    // One second is longer than both one-shots (0.2 s and 0.1 s) and also longer than the saw's
    // 0.4 s clip, so the saw is still playing only because it loops.
    RunFrames(60);

    // With Effects at 0.5 the saw gets 0.5 x 0.5 = 0.25, the jump 0.8 x 0.5 x 0.5 = 0.2 and the
    // hit, at its default scale of 1, 0.8 x 0.5 = 0.4. The theme gets 0.3 x 0.1 = 0.03.
    const ExpectedPlay expected[] = {
        {3, "saw", "Level/Saw", 0.25f, "Effects"},
        {3, "theme", "Music", 0.03f, "Music"},
        {10, "jump", "SoundManager", 0.2f, "Effects"},
        {10, "hit", "SoundManager", 0.4f, "Effects"},
    };
    const std::vector<RecordedPlay>& plays = recorder.Plays();
    ASSERT_EQ(plays.size(), std::size(expected));
    for (std::size_t i = 0; i < plays.size(); ++i) {
        EXPECT_EQ(plays[i].frame, expected[i].frame) << i;
        EXPECT_EQ(plays[i].clip, expected[i].clip) << i;
        EXPECT_EQ(plays[i].source, expected[i].source) << i;
        EXPECT_NEAR(plays[i].volume, expected[i].volume, 1e-5f) << i;
        EXPECT_EQ(plays[i].group, expected[i].group) << i;
    }
    EXPECT_TRUE(plays[1].stream && plays[1].loop);
    EXPECT_FALSE(plays[2].loop) << "a one-shot never loops";
    EXPECT_EQ(plays[2].state, RecordedVoiceState::Released) << "a finished one-shot lets the device finish it";
    EXPECT_EQ(plays[3].state, RecordedVoiceState::Released);
    EXPECT_TRUE(saw.IsPlaying()) << "a loop plays until stopped";
    EXPECT_FALSE(shared.IsPlaying());
    // The two live voices are the loops; released one-shots no longer count.
    EXPECT_EQ(recorder.LiveCount(), 2u);
}

// A play lasts length / pitch seconds. 0.1 s at pitch 2 is 0.05 s or 3 frames, so the source still
// plays after 2 frames and has ended after the third.
struct LengthCase {
    float length;
    float pitch;
    int framesPlaying;  // whole frames after the play's frame during which IsPlaying holds
};

TEST_F(AudioSourceTest, PlayingLastsTheClipLengthInRealTimeWhilePaused) {
    const LengthCase cases[] = {
        {0.1f, 1.0f, 5},   // ends in the 6th frame: 6/60 s
        {0.1f, 2.0f, 2},   // twice as fast
        {0.25f, 1.0f, 14}, // 15/60 s
        {0.0f, 1.0f, 0},   // unknown length: only the frame it started in
    };
    // Stops game time while frames go on passing real time, as in a paused game. A source that
    // counted game time would never end here.
    world.Clock().SetTimeScale(0);
    SceneObject& object = world.CreateObject("Player");
    RunFrames(1);
    for (const LengthCase& c : cases) {
        // Each case adds another source to the same object. The earlier ones have ended by then
        // and stay on it, silent.
        AudioSource& source = AddSource(object, "Effects");
        source.clip = Clip("step", c.length);
        source.pitch = c.pitch;
        source.Play();
        EXPECT_TRUE(source.IsPlaying()) << c.length << " s: at once";
        for (int frame = 1; frame <= c.framesPlaying; ++frame) {
            RunFrames(1);
            EXPECT_TRUE(source.IsPlaying()) << c.length << " s at pitch " << c.pitch << ", frame " << frame;
        }
        // One frame past the last playing one must end the sound. With an unknown length the loop
        // above does not run, so this is the first frame after the play.
        RunFrames(1);
        EXPECT_FALSE(source.IsPlaying()) << c.length << " s at pitch " << c.pitch << ": ended";
    }
    EXPECT_EQ(world.Clock().GameTime(), 0.0) << "game time stood still all along";
    for (const RecordedPlay& play : recorder.Plays()) EXPECT_EQ(play.state, RecordedVoiceState::Released);
}

// Plays its clip in its frame call of frame `playFrame` and notes, at each late call, whether it plays.
class FrameProbe final : public Behaviour {
public:
    // Must be set before the first frame runs, because OnLateFrame reads it without a null check
    // in each frame.
    AudioSource* source = nullptr;
    int playFrame = 0;
    std::vector<int> playingFrames;
    static void Describe(TypeBuilder<FrameProbe>&) {}
    void OnFrame() override {
        if (GetWorld().Clock().FrameCount() == playFrame) source->Play();
    }
    // Late calls come after the frame calls of the same frame, so the frame that starts the sound
    // is noted too.
    void OnLateFrame() override {
        if (source->IsPlaying()) playingFrames.push_back(GetWorld().Clock().FrameCount());
    }
};
EMBER_REGISTER_COMPONENT(FrameProbe);

TEST_F(AudioSourceTest, ASoundPlayedDuringAFrameStartsTheClockAfterIt) {
    struct Case {
        float length;
        std::vector<int> playing;
    };
    // The sound starts inside frame 10, and that frame's own 1/60 s is not counted against it. Its
    // six frames are 11 to 16, and the late call of frame 16 still comes before the end, which
    // makes seven entries.
    const Case cases[] = {
        {0.1f, {10, 11, 12, 13, 14, 15, 16}},  // ends at the end of frame 16: 6/60 s after frame 10
        {0.0f, {10}},                          // unknown length: its own frame only
    };
    for (const Case& c : cases) {
        // A new world for each case starts its frame count again, so frame 10 comes round each
        // time. The recorder is the fixture's and keeps the plays of both cases, which is why only
        // the last one is checked.
        World frames(log);
        AudioSystem system(frames, mixer, recorder);
        SceneObject& object = frames.CreateObject("Foot");
        AudioSource& source = AddSource(object, "Effects");
        source.clip = Clip("step", c.length);
        FrameProbe& probe = object.AddComponent<FrameProbe>();
        probe.source = &source;
        probe.playFrame = 10;
        // Thirty frames go well past frame 16, so a sound that ran on too long would leave extra
        // entries.
        for (int i = 0; i < 30; ++i) frames.RunFrame(kDt);
        EXPECT_EQ(probe.playingFrames, c.playing) << c.length << " s";
        EXPECT_EQ(LastPlay().frame, 10);
        EXPECT_EQ(LastPlay().source, "Foot");
    }
}

TEST_F(AudioSourceTest, LoopAndTimeRunOnRealTime) {
    world.Clock().SetTimeScale(0);
    AudioSource& source = AddSource(world.CreateObject("Lava"), "Effects");
    source.clip = Clip("lava", 0.5f);
    source.loop = true;
    source.Play();
    RunFrames(40);
    EXPECT_TRUE(source.IsPlaying());
    // 40 frames are 0.667 s; less one full pass of the 0.5 s clip, that leaves about 0.167 s.
    EXPECT_NEAR(source.Time(), 40 * kDt - 0.5, 1e-4) << "wrapped into the clip";

    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    RunFrames(30);
    EXPECT_NEAR(source.Time(), 40 * kDt - 0.5, 1e-4) << "a paused voice holds its place";
    EXPECT_EQ(LastPlay().state, RecordedVoiceState::Paused);
    source.UnPause();
    RunFrames(3);
    EXPECT_NEAR(source.Time(), 43 * kDt - 0.5, 1e-4);
    EXPECT_EQ(LastPlay().state, RecordedVoiceState::Playing);

    // Unlike Pause, Stop gives up the position, so the time reads zero.
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.Time(), 0.0f);
    EXPECT_EQ(LastPlay().state, RecordedVoiceState::Stopped);
}

TEST_F(AudioSourceTest, SwitchingOffStopsTheSource) {
    SceneObject& level = world.CreateObject("Level");
    SceneObject& bat = world.CreateObject("Bat", &level);
    AudioSource& source = AddSource(bat, "Effects");
    source.clip = Clip("wings", 1.0f);
    source.loop = true;
    // A looping clip and a one-shot give the source two voices, and switching off has to end both.
    source.Play();
    source.PlayOneShot(Clip("screech", 0.8f));
    RunFrames(2);
    ASSERT_EQ(recorder.LiveCount(), 2u);

    level.SetActive(false);  // the parent, not the object itself
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(recorder.LiveCount(), 0u);
    // Stopped means cut off. A voice that had run to its end would read Released instead.
    for (const RecordedPlay& play : recorder.Plays()) EXPECT_EQ(play.state, RecordedVoiceState::Stopped);

    // Both calls are refused, so the count stays at 2, and together they log a single warning that
    // names the object by its path.
    source.Play();
    source.PlayOneShot(Clip("screech", 0.8f));
    EXPECT_EQ(recorder.Plays().size(), 2u) << "a switched-off source plays nothing";
    EXPECT_EQ(log.Entries().size(), 1u) << "one warning per source, not one per call";
    EXPECT_EQ(log.Entries().back().level, LogLevel::Warning);
    EXPECT_NE(log.Entries().back().message.find("Level/Bat"), std::string::npos);

    level.SetActive(true);
    source.Play();
    RunFrames(1);
    ASSERT_TRUE(source.IsPlaying());
    source.SetEnabled(false);
    EXPECT_FALSE(source.IsPlaying());
    source.SetEnabled(true);
    // Starts a voice again because disabling ended the last one. Without it the live count would
    // be zero before the object is destroyed.
    source.Play();
    world.Destroy(bat);
    RunFrames(1);
    EXPECT_EQ(recorder.LiveCount(), 0u) << "destroying the object stops its sound";
}

TEST_F(AudioSourceTest, PlayOnStartPlaysAtTheFirstEnableOnly) {
    // A staged object is not live yet, so the clip and playOnStart are in place before its first
    // enable, which comes with MakeLive.
    SceneObject& object = world.CreateStagedObject("Bird");
    AudioSource& source = AddSource(object, "Effects");
    source.clip = Clip("tweet", 5.0f);
    source.playOnStart = true;
    EXPECT_TRUE(recorder.Plays().empty()) << "a scene being built makes no sound";
    world.MakeLive({&object});
    ASSERT_EQ(recorder.Plays().size(), 1u);
    EXPECT_TRUE(source.IsPlaying());
    // No frame runs in between, so the 5 s clip cannot have ended by itself: switching off stopped
    // it, and the second enable did not start it again.
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_EQ(recorder.Plays().size(), 1u);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, GainsFollowVolumeMuteAndMixer) {
    AudioSource& music = AddSource(world.CreateObject("GameMusic"), "Music", 0.0f);
    music.clip = Clip("menu", 60.0f);
    music.loop = true;
    music.Play();
    // The recorded volume is fixed at the start of the play, while the gain read below is the
    // voice's current one. A play at zero volume is still recorded.
    EXPECT_EQ(LastPlay().volume, 0.0f) << "a fade starts from silence";

    music.volume = 0.3f;
    EXPECT_EQ(LastPlay().gain, 0.0f) << "gains reach the device once per frame";
    RunFrames(1);
    EXPECT_NEAR(LastPlay().gain, 0.3f, 1e-6f);
    ASSERT_TRUE(mixer.SetFloat("music", -40.0f));
    ASSERT_TRUE(mixer.SetFloat("VolumeMaster", -6.0206f));
    RunFrames(1);
    // The music level gives 0.01 and the master level 0.5, so the gain is 0.3 x 0.01 x 0.5 =
    // 0.0015, without starting the clip again.
    EXPECT_NEAR(LastPlay().gain, 0.3f * 0.01f * 0.5f, 1e-7f);
    music.mute = true;
    RunFrames(1);
    EXPECT_EQ(LastPlay().gain, 0.0f);
    EXPECT_TRUE(music.IsPlaying()) << "muted is still playing";
    music.mute = false;
    // Stays at 7 for the rest of the test. It first shows that zero times any volume is silence,
    // then that the volume is limited.
    music.volume = 7.0f;
    ASSERT_TRUE(mixer.SetFloat("music", -80.0f));
    RunFrames(1);
    EXPECT_EQ(LastPlay().gain, 0.0f) << "-80 dB is silence whatever the volume";
    ASSERT_TRUE(mixer.SetFloat("music", 0.0f));
    RunFrames(1);
    // The master is still at half, so a volume clamped to 1 gives 0.5. Unclamped it would be 3.5.
    EXPECT_NEAR(LastPlay().gain, 0.5f, 1e-6f) << "volume is clamped to 1";
}

TEST_F(AudioSourceTest, PlayRestartsItsClipAndLeavesOneShots) {
    AudioSource& source = AddSource(world.CreateObject("Laser"), "Effects");
    source.clip = Clip("beam", 2.0f);
    source.loop = true;
    source.Play();
    source.PlayOneShot(Clip("zap", 1.0f));
    // Half a second, shorter than both clips, so neither voice can have ended before the second
    // Play.
    RunFrames(30);
    source.Play();
    const std::vector<RecordedPlay>& plays = recorder.Plays();
    ASSERT_EQ(plays.size(), 3u);
    // The entries are in order of starting: the first beam, the zap, then the new beam. Play ends
    // only the voice of the source's own clip.
    EXPECT_EQ(plays[0].state, RecordedVoiceState::Stopped);
    EXPECT_EQ(plays[1].state, RecordedVoiceState::Playing) << "the one-shot goes on";
    EXPECT_EQ(plays[2].clip, "beam");
    EXPECT_EQ(source.Time(), 0.0f) << "from the start";
}

TEST_F(AudioSourceTest, BadDataPlaysSafely) {
    // No group has this name. Adding the source logs nothing, and neither do the two empty plays
    // below; the first play with a real clip reports it.
    AudioSource& source = AddSource(world.CreateObject("Door"), "Efects");
    source.Play();  // no clip
    source.PlayOneShot(nullptr);
    EXPECT_TRUE(recorder.Plays().empty());
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(log.Entries().empty()) << "an empty clip is allowed by the data";

    source.clip = Clip("creak", 0.5f);
    // An empty answer means that the method was found and called.
    ASSERT_EQ(CallMethodByName(source, "Play"), "");  // widgets and animation events call it by name
    // A negative or NaN scale counts as zero. The play still takes place and is recorded, which is
    // why three entries are expected.
    source.PlayOneShot(Clip("slam", 0.5f), -3.0f);
    source.PlayOneShot(Clip("slam", 0.5f), NAN);
    ASSERT_EQ(recorder.Plays().size(), 3u);
    EXPECT_EQ(recorder.Plays()[0].group, "Master") << "an unknown group plays through the root";
    EXPECT_EQ(recorder.Plays()[1].volume, 0.0f);
    EXPECT_EQ(recorder.Plays()[2].volume, 0.0f);
    ASSERT_EQ(log.Entries().size(), 1u) << "the unknown group is reported once";
    EXPECT_NE(log.Entries()[0].message.find("\"Door\": field AudioSource.output: no mixer group \"Efects\""),
              std::string::npos)
        << log.Entries()[0].message;
}

// Uses a log and world of its own because the fixture would bring an audio system along. Without
// one, Play has no effect: the source does not count as playing and nothing is logged.
TEST(AudioSourceWithoutSystemTest, IsSilent) {
    Log log;
    log.SetEcho(false);
    World world(log);
    AudioSource& source = world.CreateObject("Lonely").AddComponent<AudioSource>();
    source.clip = Clip("hum", 1.0f);
    source.Play();
    world.RunFrame(kDt);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(log.Entries().empty());
}

}  // namespace
}  // namespace ember
