// The bindings file (data/input/bindings.json): BindingSet::Parse on any text. Bindings that parse
// are applied to an input system, which then takes a few frames of keys, gamepad buttons and
// sticks, so the values a file can give (dead zones, composites, repeated keys) meet the code that
// uses them.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/binding_set.hpp"
#include "platform/input/input_script.hpp"
#include "platform/input/input_system.hpp"
#include "platform/system/log.hpp"

namespace {

// Keys, buttons and sticks the shipped bindings use, pressed, moved and let go.
constexpr std::string_view kDrive = R"(0 key Space down
0 key Left down
0 gamepad 0 button a down
0 gamepad 0 axis leftx -0.75
0 gamepad 0 axis lefty 0.1
1 key A down
1 key W down
1 gamepad 0 button dpup down
2 key Space up
2 key Left up
2 gamepad 0 axis leftx 0.2
2 gamepad 0 button a up
3 gamepad 0 removed
3 key A up
)";

const ember::InputScript& Drive() {
    static const ember::InputScript script = [] {
        std::vector<std::string> errors;
        std::optional<ember::InputScript> parsed = ember::InputScript::Parse(kDrive, "drive", errors);
        if (!parsed) {
            std::fprintf(stderr, "input_bindings fuzz: the drive script does not parse: %s\n",
                         errors.empty() ? "?" : errors.front().c_str());
            std::abort();
        }
        return *parsed;
    }();
    return script;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> errors;
    std::optional<ember::BindingSet> bindings = ember::BindingSet::Parse(text, "fuzz.bindings.json", errors);
    if (!bindings) {
        if (errors.empty()) std::abort();  // refused without saying why
        return 0;
    }
    ember::Log log;
    log.SetEcho(false);
    ember::InputSystem input(log);
    input.ApplyBindings(*bindings);
    for (const auto& [frame, events] : Drive().Frames()) input.ApplyFrame(events);
    return 0;
}
