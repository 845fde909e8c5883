/*
 * Checks how sound files are measured, loaded and cached, using files built byte by byte in memory
 * or in a temporary folder. Small builders nest into one another: number fields go into chunks or
 * pages, and those into a whole WAV or Ogg file whose length is known by arithmetic. The header
 * tests feed these bytes straight to the readers, while the clip tests write them to disk and go
 * through the loader or the cache. The last test reads the shipped effects and needs
 * EMBERLINE_SOURCE_DIR to be set.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.hpp"
#include "platform/audio/audio_clip_cache.hpp"
#include "platform/audio/detail/audio_file_header.hpp"
#include "tests/support/temp_folder.hpp"

namespace ember {
namespace {

namespace fs = std::filesystem;
using Bytes = std::string;

// Appends the lowest size bytes of value, least significant first, as WAV and Ogg store their
// numbers. For example, 3000 (0x0BB8) in 4 bytes becomes B8 0B 00 00.
void Put(Bytes& out, std::uint64_t value, int size) {
    for (int i = 0; i < size; ++i) out.push_back(static_cast<char>(value >> (8 * i) & 0xFF));
}

// The id must have at least four characters, which is why "fmt " and "cue " carry a space. A
// sizeField of 0 or more replaces the true size, to imitate headers that state a wrong one.
Bytes Chunk(const char* id, const Bytes& body, std::int64_t sizeField = -1) {
    Bytes out(id, 4);
    Put(out, sizeField >= 0 ? std::uint64_t(sizeField) : body.size(), 4);
    out += body;
    // RIFF chunks start at even offsets, so an odd body gets a padding byte that the size field
    // does not count.
    if (body.size() % 2) out.push_back('\0');
    return out;
}

Bytes Fmt(int format, int channels, int rate, int bits) {
    Bytes body;
    // Whole-number division: stereo 16-bit gives 2 * 16 / 8 = 4 bytes, while mono 4-bit gives 0.
    int blockAlign = channels * bits / 8;
    Put(body, format, 2), Put(body, channels, 2), Put(body, rate, 4);
    Put(body, std::uint64_t(rate) * blockAlign, 4), Put(body, blockAlign, 2), Put(body, bits, 2);
    return Chunk("fmt ", body);
}

Bytes Riff(const Bytes& chunks) {
    Bytes out = "RIFF";
    // The size counts what follows this field: the four letters WAVE plus the chunks.
    Put(out, 4 + chunks.size(), 4);
    return out + "WAVE" + chunks;
}

Bytes Silence(std::size_t bytes) { return Bytes(bytes, '\0'); }

// Returns the reader's error text, which is empty on success, and passes the true byte count as
// the file size.
std::string ReadWav(const Bytes& bytes, detail::AudioFileInfo& info) {
    std::istringstream in(bytes);
    return detail::ReadWavHeader(in, bytes.size(), info);
}

struct WavCase {
    const char* what;
    Bytes file;
    double seconds;
    int channels;
};

TEST(WavHeaderTest, LengthComesFromFormatAndDataSize) {
    // Seconds are data bytes divided by rate times block align: 22050 / (22050 * 2) = 0.5. With an
    // oversized size field the bytes really present count, so the streamed row gives 400 / 2000 =
    // 0.2. The cut row keeps 300 bytes after the 44 that come before the samples (12 RIFF, 24 fmt,
    // 8 data header), giving 300 / 2000 = 0.15.
    const WavCase cases[] = {
        {"mono 16-bit", Riff(Fmt(1, 1, 22050, 16) + Chunk("data", Silence(22050))), 0.5, 1},
        {"stereo 16-bit", Riff(Fmt(1, 2, 44100, 16) + Chunk("data", Silence(44100 * 4))), 1.0, 2},
        {"8-bit", Riff(Fmt(1, 1, 8000, 8) + Chunk("data", Silence(2000))), 0.25, 1},
        {"32-bit float", Riff(Fmt(3, 1, 48000, 32) + Chunk("data", Silence(48000 * 4 / 8))), 0.125, 1},
        {"odd chunk before fmt is padded", Riff(Chunk("LIST", "abc") + Fmt(1, 1, 1000, 16) + Chunk("data", Silence(200))),
         0.1, 1},
        {"chunks after data", Riff(Fmt(1, 1, 1000, 16) + Chunk("data", Silence(100)) + Chunk("cue ", "xxxx")), 0.05, 1},
        {"streamed size field", Riff(Fmt(1, 1, 1000, 16) + Chunk("data", Silence(400), 0xFFFFFFFF)), 0.2, 1},
        {"cut short", Riff(Fmt(1, 1, 1000, 16) + Chunk("data", Silence(1000))).substr(0, 44 + 300), 0.15, 1},
        {"empty data", Riff(Fmt(1, 1, 1000, 16) + Chunk("data", "")), 0.0, 1},
    };
    for (const WavCase& c : cases) {
        detail::AudioFileInfo info;
        ASSERT_EQ(ReadWav(c.file, info), "") << c.what;
        EXPECT_NEAR(info.Seconds(), c.seconds, 1e-9) << c.what;
        EXPECT_EQ(info.channels, c.channels) << c.what;
    }
}

// Bytes do not translate directly into samples here, so the length comes from the sample count in
// the fact chunk: 3000 / 6000 = 0.5 seconds. Without that chunk the header is still accepted, with
// a length of 0.
TEST(WavHeaderTest, CompressedFormatUsesTheFactChunkOrStaysUnknown) {
    Bytes fact;
    Put(fact, 3000, 4);
    detail::AudioFileInfo withFact;
    ASSERT_EQ(ReadWav(Riff(Fmt(0x11, 1, 6000, 4) + Chunk("fact", fact) + Chunk("data", Silence(1500))), withFact), "");
    EXPECT_NEAR(withFact.Seconds(), 0.5, 1e-9);

    detail::AudioFileInfo without;
    ASSERT_EQ(ReadWav(Riff(Fmt(0x11, 1, 6000, 4) + Chunk("data", Silence(1500))), without), "");
    EXPECT_EQ(without.Seconds(), 0.0) << "unknown, not a guess";
}

struct BadWavCase {
    Bytes file;
    const char* error;
};

TEST(WavHeaderTest, BrokenHeadersSayWhatIsWrong) {
    // A fmt chunk that truthfully states 8 bytes, half of the 16 that Fmt writes, so it is its
    // shortness that gets refused.
    Bytes shortFmt = "fmt ";
    Put(shortFmt, 8, 4);
    shortFmt += Silence(8);
    // The AVI row passes its length because the text contains zero bytes that would otherwise end
    // it. In the last row LIST starts right after the 12-byte RIFF header and claims 5000 bytes;
    // unlike a data chunk that is too long, this is an error.
    const BadWavCase cases[] = {
        {"", "not a WAV file"},
        {Bytes("RIFF\x10\0\0\0AVI LIST", 16), "not a WAV file"},
        {Riff(Chunk("data", Silence(10))), "no fmt chunk"},
        {Riff(Fmt(1, 1, 1000, 16)), "no data chunk"},
        {Riff(Fmt(1, 0, 1000, 16) + Chunk("data", Silence(10))), "fmt chunk: 0 channels"},
        {Riff(Fmt(1, 1, 0, 16) + Chunk("data", Silence(10))), "fmt chunk: sample rate 0"},
        {Riff(Fmt(1, 1, 1000, 0) + Chunk("data", Silence(10))), "block align 0"},
        {Riff(shortFmt + Chunk("data", Silence(10))), "fmt chunk: 8 bytes"},
        {Riff(Chunk("LIST", Silence(8), 5000) + Fmt(1, 1, 1000, 16)), "LIST chunk at byte 12: runs past the end"},
    };
    for (const BadWavCase& c : cases) {
        detail::AudioFileInfo info;
        std::string error = ReadWav(c.file, info);
        EXPECT_NE(error.find(c.error), std::string::npos) << "expected \"" << c.error << "\", got \"" << error << "\"";
    }
}

// An Ogg page with one packet (no CRC: the reader does not check it).
Bytes OggPage(std::uint64_t granule, std::uint32_t serial, int type, const Bytes& packet) {
    // The packet's size is written as a run of 255s closed by a smaller byte: 300 bytes become 255
    // and 45, and exactly 255 become 255 and 0. The number of these bytes has to fit in one byte
    // itself, so a packet may have at most 65024 bytes.
    Bytes page = "OggS";
    page.push_back('\0');
    page.push_back(static_cast<char>(type));
    Put(page, granule, 8), Put(page, serial, 4), Put(page, 0, 4), Put(page, 0, 4);
    std::size_t segments = packet.size() / 255 + 1;
    page.push_back(static_cast<char>(segments));
    for (std::size_t i = 0; i + 1 < segments; ++i) page.push_back(static_cast<char>(255));
    page.push_back(static_cast<char>(packet.size() % 255));
    return page + packet;
}

// Fills in the channels and rate after a version of 0, and leaves the rest of the packet as zeros.
Bytes VorbisIdentification(int channels, int rate) {
    Bytes packet = "\x01vorbis";
    Put(packet, 0, 4), Put(packet, channels, 1), Put(packet, rate, 4);
    return packet + Silence(13);
}

// The 44100 is the rate of the original input. Opus granules count at 48000 a second whatever it
// says, so a reader that divided by it would get the wrong length.
Bytes OpusHead(int preSkip) {
    Bytes packet = "OpusHead";
    Put(packet, 1, 1), Put(packet, 2, 1), Put(packet, preSkip, 2), Put(packet, 44100, 4);
    return packet + Silence(3);
}

struct OggCase {
    const char* what;
    Bytes file;
    double seconds;
};

TEST(OggHeaderTest, LengthComesFromTheLastGranule) {
    // All bits set is Ogg's mark for a page on which no packet ends, so it must not be taken as a
    // position.
    const std::uint64_t noGranule = ~std::uint64_t(0);
    Bytes vorbisHead = OggPage(0, 7, 2, VorbisIdentification(2, 44100));
    // Seconds are the stream's last valid granule over its rate: 88200 / 44100 = 2. The page with
    // serial 8 belongs to another stream and is passed over. Opus first takes off the pre-skip:
    // (48312 - 312) / 48000 = 1. The FLAC literal is split because F is a hex digit and would be
    // read as part of \x7F.
    const OggCase cases[] = {
        {"vorbis", vorbisHead + OggPage(44100, 7, 0, Silence(300)) + OggPage(88200, 7, 4, Silence(40)), 2.0},
        {"last page without a finished packet",
         vorbisHead + OggPage(22050, 7, 0, Silence(40)) + OggPage(noGranule, 7, 4, Silence(40)), 0.5},
        {"other stream after it", vorbisHead + OggPage(44100, 7, 0, Silence(40)) + OggPage(999999, 8, 0, Silence(9)), 1.0},
        {"opus pre-skip", OggPage(0, 3, 2, OpusHead(312)) + OggPage(48000 + 312, 3, 4, Silence(40)), 1.0},
        {"another codec", OggPage(0, 1, 2, "\x7F" "FLAC" + Silence(40)) + OggPage(44100, 1, 4, Silence(9)), 0.0},
        {"header page only", vorbisHead, 0.0},
    };
    for (const OggCase& c : cases) {
        std::istringstream in(c.file);
        detail::AudioFileInfo info;
        ASSERT_EQ(detail::ReadOggHeader(in, c.file.size(), info), "") << c.what;
        EXPECT_NEAR(info.Seconds(), c.seconds, 1e-9) << c.what;
    }
    std::istringstream notOgg("RIFF....WAVE");
    detail::AudioFileInfo info;
    EXPECT_NE(detail::ReadOggHeader(notOgg, 12, info).find("not an Ogg file"), std::string::npos);
    // The page header takes 28 bytes (27 plus one segment size), so this cut leaves just 2 bytes
    // of the packet.
    Bytes cut = vorbisHead.substr(0, 30);
    std::istringstream cutIn(cut);
    EXPECT_NE(detail::ReadOggHeader(cutIn, cut.size(), info).find("cut short"), std::string::npos);
}

class ClipFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(root_ / "audio");
    }
    // Creates no folders, so a file can go in the root or in audio, which SetUp has made.
    fs::path Write(const std::string& relative, const Bytes& bytes) {
        fs::path file = root_ / relative;
        std::ofstream(file, std::ios::binary) << bytes;
        return file;
    }
    // Must stay declared before root_, which is bound to this folder's path.
    test::TempFolder temp_;
    const std::filesystem::path& root_ = temp_.Path();
};

TEST_F(ClipFileTest, LoadNamesTheClipAfterItsFile) {
    // 4410 bytes at 22050 * 2 bytes a second last 0.1 seconds. The upper-case ending must be
    // accepted, and it is left out of the clip's name.
    fs::path file = Write("audio/Jump.WAV", Riff(Fmt(1, 1, 22050, 16) + Chunk("data", Silence(4410))));
    std::string error;
    AssetRef<AudioClip> clip = LoadAudioClip(file, error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->Name(), "Jump");
    EXPECT_NEAR(clip->Length(), 0.1f, 1e-6f);
    EXPECT_EQ(clip->SampleRate(), 22050);
    EXPECT_EQ(clip->Format(), AudioFormat::Wav);
}

TEST_F(ClipFileTest, LoadErrorsNameTheFile) {
    struct Case {
        fs::path file;
        const char* error;
    };
    // Building the table also writes the files. The absent one is just named, so opening it fails.
    const Case cases[] = {
        {Write("audio/tune.mp3", "ID3"), "expected .wav or .ogg"},
        {root_ / "audio/absent.wav", "cannot be read"},
        {Write("audio/fake.wav", "not a riff"), "not a WAV file"},
        {Write("audio/fake.ogg", "not an ogg"), "not an Ogg file"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(LoadAudioClip(c.file, error));
        // Searching backwards from position 0 can match there alone, so this checks that the error
        // starts with the file's path.
        EXPECT_EQ(error.rfind(c.file.string() + ": ", 0), 0u) << error;
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

TEST_F(ClipFileTest, CacheLoadsEachClipOnce) {
    Write("audio/hit.wav", Riff(Fmt(1, 1, 1000, 16) + Chunk("data", Silence(200))));
    AudioClipCache cache(root_);
    std::string error;
    AssetRef<AudioClip> first = cache.Get("audio/hit.wav", error);
    ASSERT_TRUE(first) << error;
    EXPECT_EQ(first->Path(), "audio/hit.wav") << "the path is relative to the data root";
    // A different spelling of the same path must give the same clip, not a second entry.
    EXPECT_EQ(cache.Get("audio/./hit.wav", error), first);
    // With the file gone, another read would fail, so the next Get can succeed from memory alone.
    fs::remove(root_ / "audio/hit.wav");
    EXPECT_EQ(cache.Get("audio/hit.wav", error), first) << "shared, not read again";
    EXPECT_EQ(cache.Size(), 1u);

    EXPECT_FALSE(cache.Get("audio/later.wav", error));
    Write("audio/later.wav", Riff(Fmt(1, 1, 1000, 16) + Chunk("data", Silence(200))));
    // Emptied so that the text checked below has to come from the second, remembered failure.
    error.clear();
    EXPECT_FALSE(cache.Get("audio/later.wav", error)) << "a failure is remembered for the run";
    EXPECT_NE(error.find("later.wav"), std::string::npos);
}

TEST_F(ClipFileTest, CacheRefusesPathsOutsideTheDataRoot) {
    // A real and valid clip just above the cache's root, so the refusals of the paths that lead to
    // it come from the path rule and not from a missing or broken file.
    Write("outside.wav", Riff(Fmt(1, 1, 1000, 16) + Chunk("data", Silence(200))));
    AudioClipCache cache(root_ / "audio");
    const std::string paths[] = {"../outside.wav", "x/../../outside.wav", (root_ / "outside.wav").string(), ""};
    for (const std::string& path : paths) {
        std::string error;
        EXPECT_FALSE(cache.Get(path, error)) << path;
        EXPECT_NE(error.find("must stay inside the data folder"), std::string::npos) << path << ": " << error;
    }
}

TEST(ShippedSoundsTest, EffectsAreShortMonoWavs) {
    const char* source = std::getenv("EMBERLINE_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    AudioClipCache cache(fs::path(source) / "data");
    for (const char* name : {"jump", "footstep", "fireball", "hit", "pickup", "button_click"}) {
        std::string error;
        AssetRef<AudioClip> clip = cache.Get(std::string("audio/sfx/") + name + ".wav", error);
        ASSERT_TRUE(clip) << error;
        EXPECT_EQ(clip->Name(), name);
        EXPECT_GT(clip->Length(), 0.0f) << name;
        EXPECT_LT(clip->Length(), 0.5f) << name;
        EXPECT_EQ(clip->SampleRate(), 22050) << name;
        EXPECT_EQ(clip->Channels(), 1) << name;
    }
}

}  // namespace
}  // namespace ember
