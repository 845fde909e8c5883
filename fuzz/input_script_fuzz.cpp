// Input scripts (--input FILE, and what --record writes): InputScript::Parse on any text. A script
// that parses must survive the round trip the recorder relies on: each frame written back with
// FormatInputFrame parses again to a frame that writes the same text.
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/input_script.hpp"

namespace {

// A broken round trip is a fault the fuzzer must stop at, with both texts shown.
void Expect(bool holds, const std::string& what, const std::string& text) {
    if (holds) return;
    std::fprintf(stderr, "input_script round trip: %s\n--- text ---\n%s\n", what.c_str(), text.c_str());
    std::abort();
}

void CheckRoundTrip(int frame, const ember::InputFrame& input) {
    std::string written = ember::FormatInputFrame(frame, input);
    std::vector<std::string> errors;
    std::optional<ember::InputScript> again = ember::InputScript::Parse(written, "round-trip", errors);
    Expect(again.has_value(), errors.empty() ? "does not parse" : errors.front(), written);
    const ember::InputFrame* back = again->At(frame);
    std::string rewritten = back ? ember::FormatInputFrame(frame, *back) : "";
    // A tap written back is a down and an up on the next frame; the up is its own frame's text.
    Expect(rewritten == written, "written again differently:\n" + rewritten, written);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> errors;
    std::optional<ember::InputScript> script = ember::InputScript::Parse(text, "fuzz.input", errors);
    if (!script) {
        Expect(!errors.empty(), "refused without a message", std::string(text));
        return 0;
    }
    for (const auto& [frame, input] : script->Frames()) {
        // The last int is only ever the release of a tap on the frame before; no line may name it.
        if (frame != INT_MAX) CheckRoundTrip(frame, input);
    }
    return 0;
}
