#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/json_reader.hpp"
#include "platform/input/input_events.hpp"

namespace ember {

/// A run's input written down: what arrives on which frame. The text form is one command per line,
/// `FRAME COMMAND ARGS`, `#` starting a comment:
///
///     0   axis move 1 0            10  press jump          20 hold attack     25 release attack
///     12  key Space down|up|tap    40  click Canvas/Start  50 drag Canvas/Jump 30 -10
///     60  pointer down|up|move 640 360 [FINGER]            70 quit
///     80  gamepad 0 button a down|up   81 gamepad 0 axis leftx -0.5   82 gamepad 0 removed
///
/// The gamepad commands exist so a recording of a played run replays exactly.
/// A name with spaces (a key "Left Shift", an object "Level 1") may be written as it is or in double
/// quotes; a quoted name keeps `#` and takes the escapes \" \\ \n. Lines may come in any frame
/// order; commands of one frame apply in the order of their lines.
/// The highest finger number a script may name (`pointer down X Y FINGER`); 0 is the mouse.
inline constexpr int kMaxScriptFinger = 9;

class InputScript final {
public:
    InputScript() = default;

    /// Reads a script. `fileName` only names the source in messages. On any problem returns nothing
    /// and appends every problem to `errors`, each as "FILE:LINE: what is wrong".
    static std::optional<InputScript> Parse(std::string_view text, std::string_view fileName,
                                            std::vector<std::string>& errors);
    /// Reads the script in `file`; a missing or unreadable file is one error naming it.
    static std::optional<InputScript> Load(const std::filesystem::path& file,
                                           std::vector<std::string>& errors);

    /// The input of `frame`, or nullptr when nothing happens on it.
    const InputFrame* At(int frame) const;
    /// Every frame with input, by frame number. A tap's release is on the frame after its press.
    const std::map<int, InputFrame>& Frames() const { return frames_; }
    /// What was read but changed: axis values outside -1..1 are clamped, told in one line.
    const std::vector<std::string>& Warnings() const { return warnings_; }

    /// The largest script read: the one cap of every data file.
    static constexpr std::uintmax_t kMaxScriptBytes = kMaxDataFileBytes;

private:
    friend class InputScriptParser;
    std::map<int, InputFrame> frames_;
    std::vector<std::string> warnings_;
};

/// The script lines that give `input` again on `frame`, one command per line, each ending in '\n';
/// empty for an empty frame. Parsing them back gives the same InputFrame.
std::string FormatInputFrame(int frame, const InputFrame& input);

}  // namespace ember
