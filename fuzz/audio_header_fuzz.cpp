// Sound file headers: ReadWavHeader and ReadOggHeader on any bytes, each as the whole file. Only
// the header is read for a clip's length, so chunk sizes, page sizes and granule positions all
// come from the file and must never lead a read out of it.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "platform/audio/detail/audio_file_header.hpp"

namespace {

using ember::detail::AudioFileInfo;

void Read(std::string (*reader)(std::istream&, std::uint64_t, AudioFileInfo&), const std::string& bytes) {
    std::istringstream in(bytes);
    AudioFileInfo info;
    std::string error = reader(in, bytes.size(), info);
    // What a header that reads gives must be usable as it stands: a length in seconds.
    if (error.empty() && (info.sampleRate < 0 || info.channels < 0 || !std::isfinite(info.Seconds()))) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    Read(ember::detail::ReadWavHeader, bytes);
    Read(ember::detail::ReadOggHeader, bytes);
    return 0;
}
