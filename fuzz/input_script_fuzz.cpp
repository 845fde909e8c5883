// Input scripts (--input FILE, and what --record writes): InputScript::Parse on any text. A script
// that parses must survive the round trip the recorder relies on: each frame written back with
// FormatInputFrame parses again to a frame that writes the same text. No axis value outside -1..1
// gets through, and no message quotes more than a short prefix of the input.
#include <climits>
#include <cmath>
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
    // The file name, the line, the command's usage and a quoted prefix; never the input itself.
    for (const std::string& error : errors) {
        Expect(error.size() < 1200, "a message of " + std::to_string(error.size()) + " bytes", error.substr(0, 300));
    }
    if (!script) {
        Expect(!errors.empty(), "refused without a message", std::string(text));
        return 0;
    }
    for (const auto& [frame, input] : script->Frames()) {
        for (const ember::ActionEvent& action : input.actions) {
            if (action.kind != ember::ActionEvent::Kind::Axis) continue;
            Expect(std::fabs(action.value.x) <= 1 && std::fabs(action.value.y) <= 1, "an axis beyond -1..1",
                   std::string(text));
        }
        for (const ember::GamepadAxisEvent& axis : input.gamepadAxes) {
            Expect(std::fabs(axis.value) <= 1, "a gamepad axis beyond -1..1", std::string(text));
        }
        // The last int is only ever the release of a tap on the frame before; no line may name it.
        if (frame != INT_MAX) CheckRoundTrip(frame, input);
    }
    return 0;
}
