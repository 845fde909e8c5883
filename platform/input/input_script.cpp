/*
 * Turns script text into InputFrames keyed by frame number, and writes frames back as text in the
 * same grammar. Parse hands each line to InputScriptParser, which splits it into tokens, reads the
 * frame number, finds the command in kCommands and lets that command's function fill a
 * ScriptEntry. Entries are gathered until the text ends; only if no line failed does Finish sort
 * them by frame and Apply them to the script's frame map, where At looks them up. FormatInputFrame
 * goes the other way, so the command words and quoting rules of the two halves have to change
 * together.
 */
#include "platform/input/input_script.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cmath>
#include <fstream>
#include <sstream>
#include <variant>

#include "platform/system/quoted_text.hpp"

namespace ember {

namespace {

/// One word of a line, with where it stood so a name of several plain words keeps its spacing.
struct Token {
    // For a quoted word this is the content with its escapes resolved, while `begin` and `end`
    // (one past the last character) span the quotes as well.
    std::string text;
    std::size_t begin = 0;
    std::size_t end = 0;
    bool quoted = false;
};

// This and GamepadRemovedEvent exist only as alternatives of ScriptEvent: an InputFrame stores a
// quit as a flag and a removal as a bare id.
struct QuitEvent {};
struct GamepadRemovedEvent {
    int gamepad = 0;
};
using ScriptEvent = std::variant<KeyEvent, PointerEvent, ActionEvent, WidgetEvent, GamepadButtonEvent,
                                 GamepadAxisEvent, GamepadRemovedEvent, QuitEvent>;

// One accepted line, kept outside the frame map until the whole text has been read.
struct ScriptEntry {
    int frame = 0;
    ScriptEvent event;
    bool tap = false;  // a key down whose release follows on the next frame
};

// '\r' counts as space, so lines ending in "\r\n" read like any other. '\n' is left out because
// Parse has already split on it; NeedsQuotes has to test for it separately.
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

/// Reads a quoted word starting at line[i] == '"'; returns the index after the closing quote, or npos.
std::size_t ReadQuoted(std::string_view line, std::size_t i, std::string& text) {
    for (++i; i < line.size(); ++i) {
        char c = line[i];
        if (c == '"') return i + 1;
        if (c == '\\' && i + 1 < line.size()) {
            char next = line[++i];
            text += next == 'n' ? '\n' : next;
        } else {
            text += c;
        }
    }
    return std::string_view::npos;
}

/// Splits a line into words; '#' outside quotes ends it. False with `problem` set on an open quote.
bool Tokenize(std::string_view line, std::vector<Token>& tokens, std::string& problem) {
    std::size_t i = 0;
    while (i < line.size()) {
        if (IsSpace(line[i])) {
            ++i;
            continue;
        }
        if (line[i] == '#') break;
        Token token;
        token.begin = i;
        // A quote is special only at the start of a word; inside a plain word it is an ordinary
        // character. A closing quote ends its token even with no space after it, so "a"b gives two
        // tokens, and a plain word also ends at '#', so jump#note gives jump.
        if (line[i] == '"') {
            token.quoted = true;
            i = ReadQuoted(line, i, token.text);
            if (i == std::string_view::npos) {
                problem = "a quoted name is not closed (a closing \" is missing)";
                return false;
            }
        } else {
            while (i < line.size() && !IsSpace(line[i]) && line[i] != '#') token.text += line[i++];
        }
        token.end = i;
        tokens.push_back(std::move(token));
    }
    return true;
}

std::optional<float> ParseNumber(std::string_view text) {
    // from_chars does not take a leading plus sign, so it is removed first: "+0.5" reads as 0.5.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    float value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole word has to be used up, which refuses "1x". from_chars does accept "inf" and
    // "nan", hence the test for a finite value.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::string Quoted(std::string_view text) {
    return QuotedPrefix(text);
}

// Devices give axes within -1..1; a value beyond would drive the player faster than any stick.
bool ClampAxis(float& value) {
    // -1.5 becomes -1 and returns true; 1 stays as it is and returns false. NaN cannot arrive
    // here, because ParseNumber refuses it.
    const float clamped = std::clamp(value, -1.f, 1.f);
    const bool changed = clamped != value;
    value = clamped;
    return changed;
}

/// The arguments of one command and what went wrong with them.
class CommandArgs {
public:
    // Keeps views and a reference, not copies, so the line, the command name and the tokens have
    // to outlive this object. `tokens` holds only what follows the command, so index 0 is the
    // first argument.
    CommandArgs(std::string_view line, std::string_view command, const std::vector<Token>& tokens,
                std::string usage)
        : line_(line), command_(command), tokens_(tokens), usage_(std::move(usage)) {}

    std::size_t Count() const { return tokens_.size(); }
    // Does not check `i`; each command function calls Expect or ExpectAtLeast before it reads a
    // word.
    const std::string& Word(std::size_t i) const { return tokens_[i].text; }
    /// Fails unless there are exactly `count` arguments.
    bool Expect(std::size_t count) { return count == Count() ? true : Fail(count); }
    /// Fails unless there are at least `count` arguments.
    bool ExpectAtLeast(std::size_t count) { return Count() >= count ? true : Fail(count); }
    /// Arguments [first, last) as one name: a single (maybe quoted) word, or plain words as written.
    std::optional<std::string> Name(std::size_t first, std::size_t last);
    std::optional<float> Number(std::size_t i, std::string_view what);
    std::optional<Vector2> Pair(std::size_t i, std::string_view x, std::string_view y);
    /// Records what is wrong; returns nullopt so a parse of a value can `return args.Refuse(...)`.
    std::nullopt_t Refuse(std::string problem) {
        problem_ = std::string(command_) + ": " + std::move(problem);
        return std::nullopt;
    }
    const std::string& Problem() const { return problem_; }

private:
    // Runs only after a count check has failed. If there are not too few arguments there are too
    // many, so Word(wanted) exists and is the first surplus one: "5 quit now" is told that "now"
    // is unexpected.
    bool Fail(std::size_t wanted) {
        if (Count() < wanted) {
            problem_ = std::string(command_) + ": missing argument; write \"" + usage_ + "\"";
        } else {
            problem_ = std::string(command_) + ": unexpected argument " + Quoted(Word(wanted)) +
                       "; write \"" + usage_ + "\"";
        }
        return false;
    }

    std::string_view line_;
    std::string_view command_;
    const std::vector<Token>& tokens_;
    std::string usage_;
    std::string problem_;
};

// The range must hold at least one argument, which the callers' count checks ensure.
std::optional<std::string> CommandArgs::Name(std::size_t first, std::size_t last) {
    if (last - first == 1) return tokens_[first].text;
    for (std::size_t i = first; i < last; ++i) {
        if (tokens_[i].quoted) return Refuse("a name is either one quoted text or plain words, not both");
    }
    // Cut from the line itself instead of joining the tokens, so a name written with two spaces
    // between its words keeps both.
    return std::string(line_.substr(tokens_[first].begin, tokens_[last - 1].end - tokens_[first].begin));
}

std::optional<float> CommandArgs::Number(std::size_t i, std::string_view what) {
    std::optional<float> value = ParseNumber(Word(i));
    // The result of Refuse is not needed: `value` is already empty, and only the recorded problem
    // matters.
    if (!value) Refuse(std::string(what) + " " + Quoted(Word(i)) + " is not a number");
    return value;
}

std::optional<Vector2> CommandArgs::Pair(std::size_t i, std::string_view x, std::string_view y) {
    std::optional<float> first = Number(i, x);
    // Stops at the first bad number; reading on could replace its message with the one for the
    // second.
    if (!first) return std::nullopt;
    std::optional<float> second = Number(i + 1, y);
    if (!second) return std::nullopt;
    return Vector2(*first, *second);
}

// ---- one function per command; each fills `entry` or leaves a problem in `args` ----

bool ParseAxis(CommandArgs& args, ScriptEntry& entry) {
    // The name is a single argument here, so an action name with spaces has to be quoted, unlike
    // the names in key, click and drag. The value is not limited here; ParseLine clamps it
    // afterwards.
    if (!args.Expect(3)) return false;
    std::optional<Vector2> value = args.Pair(1, "X", "Y");
    if (!value) return false;
    entry.event = ActionEvent{ActionEvent::Kind::Axis, args.Word(0), *value};
    return true;
}

// The kind is a template argument so that press, hold and release each get a plain function
// pointer for kCommands.
template <ActionEvent::Kind kind>
bool ParseButton(CommandArgs& args, ScriptEntry& entry) {
    if (!args.Expect(1)) return false;
    entry.event = ActionEvent{kind, args.Word(0), Vector2(0, 0)};
    return true;
}

bool ParseKey(CommandArgs& args, ScriptEntry& entry) {
    if (!args.ExpectAtLeast(2)) return false;
    // The state is taken from the end and everything before it is the key name, so "10 key Left
    // Shift down" needs no quotes: the state is "down" and the key "Left Shift".
    const std::string& state = args.Word(args.Count() - 1);
    if (state != "down" && state != "up" && state != "tap") {
        args.Refuse("expected down, up or tap after the key name, got " + Quoted(state));
        return false;
    }
    std::optional<std::string> key = args.Name(0, args.Count() - 1);
    if (!key) return false;
    entry.event = KeyEvent{*key, state == "up" ? KeyEvent::Kind::Up : KeyEvent::Kind::Down};
    // A tap is stored as a key going down plus this flag; Apply adds the release.
    entry.tap = state == "tap";
    return true;
}

bool ParseClick(CommandArgs& args, ScriptEntry& entry) {
    if (!args.ExpectAtLeast(1)) return false;
    // Every argument belongs to the path, so a path with spaces can be written plainly.
    std::optional<std::string> path = args.Name(0, args.Count());
    if (!path) return false;
    entry.event = WidgetEvent{WidgetEvent::Kind::Click, *path, Vector2(0, 0)};
    return true;
}

bool ParseDrag(CommandArgs& args, ScriptEntry& entry) {
    if (!args.ExpectAtLeast(3)) return false;
    // The offset is read from the end, which leaves the words before it for the path: in "30 drag
    // Main Pad 40 -10" the offset is (40, -10) and the path "Main Pad".
    std::optional<Vector2> offset = args.Pair(args.Count() - 2, "DX", "DY");
    if (!offset) return false;
    std::optional<std::string> path = args.Name(0, args.Count() - 2);
    if (!path) return false;
    entry.event = WidgetEvent{WidgetEvent::Kind::Drag, *path, *offset};
    return true;
}

/// `pointer down|up|move X Y [FINGER]`: FINGER 0 is the mouse (the default), 1 and up the fingers
/// of a touch screen, so a script can hold the stick with one finger and tap a button with another.
bool ParsePointer(CommandArgs& args, ScriptEntry& entry) {
    // With more than four arguments Expect(4) is sure to fail; it is called for the message it
    // records about the fifth.
    if (!args.ExpectAtLeast(3) || (args.Count() > 4 && !args.Expect(4))) return false;
    const std::string& kind = args.Word(0);
    PointerEvent event;
    if (kind == "down")
        event.kind = PointerEvent::Kind::Down;
    else if (kind == "up")
        event.kind = PointerEvent::Kind::Up;
    else if (kind == "move")
        event.kind = PointerEvent::Kind::Move;
    else {
        args.Refuse("expected down, up or move, got " + Quoted(kind));
        return false;
    }
    std::optional<Vector2> position = args.Pair(1, "X", "Y");
    if (!position) return false;
    event.position = *position;
    if (args.Count() == 4) {
        const std::string& fingerText = args.Word(3);
        int finger = 0;
        auto parsed = std::from_chars(fingerText.data(), fingerText.data() + fingerText.size(), finger);
        // Comparing with std::to_string leaves one spelling for each finger: "01" and "-0" parse
        // as numbers but are refused.
        if (parsed.ec != std::errc() || parsed.ptr != fingerText.data() + fingerText.size() || finger < 0 ||
            finger > kMaxScriptFinger || std::to_string(finger) != fingerText) {
            args.Refuse("finger " + Quoted(fingerText) + " is not a whole number from 0 to " +
                        std::to_string(kMaxScriptFinger));
            return false;
        }
        event.finger = finger;
    }
    entry.event = event;
    return true;
}

/// `gamepad ID button NAME down|up`, `gamepad ID axis NAME VALUE`, `gamepad ID removed`: what a
/// recording of a played run needs to give the same run again.
bool ParseGamepad(CommandArgs& args, ScriptEntry& entry) {
    if (!args.ExpectAtLeast(2)) return false;
    int id = 0;
    const std::string& idText = args.Word(0);
    auto parsed = std::from_chars(idText.data(), idText.data() + idText.size(), id);
    // Written back with std::to_string, so only that spelling is accepted ("7", "-1"; not "07").
    if (parsed.ec != std::errc() || std::to_string(id) != idText) {
        args.Refuse("gamepad id " + Quoted(idText) + " is not a whole number");
        return false;
    }
    const std::string& what = args.Word(1);
    // Handled before the check for four arguments, as a removal is complete with two.
    if (what == "removed") {
        if (!args.Expect(2)) return false;
        entry.event = GamepadRemovedEvent{id};
        return true;
    }
    if (what != "button" && what != "axis") {
        args.Refuse("expected button, axis or removed after the gamepad id, got " + Quoted(what));
        return false;
    }
    if (!args.ExpectAtLeast(4)) return false;
    // The last argument is the value or state, and those from index 2 up to it form the name. In
    // "12 gamepad 0 axis leftx 0.5" `last` is 3 and the name is "leftx". At least four arguments
    // mean the name has at least one word.
    const std::size_t last = args.Count() - 1;
    std::optional<std::string> name = args.Name(2, last);
    if (!name) return false;
    if (what == "axis") {
        std::optional<float> value = args.Number(last, "VALUE");
        if (!value) return false;
        entry.event = GamepadAxisEvent{id, *name, *value};
        return true;
    }
    const std::string& state = args.Word(last);
    if (state != "down" && state != "up") {
        args.Refuse("expected down or up after the button name, got " + Quoted(state));
        return false;
    }
    GamepadButtonEvent event{id, *name,
                             state == "up" ? GamepadButtonEvent::Kind::Up : GamepadButtonEvent::Kind::Down};
    entry.event = event;
    return true;
}

bool ParseQuit(CommandArgs& args, ScriptEntry& entry) {
    if (!args.Expect(0)) return false;
    entry.event = QuitEvent{};
    return true;
}

// `name` is matched exactly, `usage` is quoted when the argument count is wrong, and `parse`
// returns false after leaving a problem in the arguments.
struct CommandSpec {
    std::string_view name;
    std::string_view usage;
    bool (*parse)(CommandArgs&, ScriptEntry&);
};

// The one list of commands, used for lookup, for usage texts and, in this order, for the message
// about an unknown command. Its size has to match the entries: a missing one would leave a blank
// entry with a null `parse`, which a quoted empty word would find.
constexpr std::array<CommandSpec, 10> kCommands = {{
    {"axis", "FRAME axis NAME X Y", &ParseAxis},
    {"press", "FRAME press NAME", &ParseButton<ActionEvent::Kind::Press>},
    {"hold", "FRAME hold NAME", &ParseButton<ActionEvent::Kind::Hold>},
    {"release", "FRAME release NAME", &ParseButton<ActionEvent::Kind::Release>},
    {"key", "FRAME key NAME down|up|tap", &ParseKey},
    {"click", "FRAME click PATH", &ParseClick},
    {"drag", "FRAME drag PATH DX DY", &ParseDrag},
    {"pointer", "FRAME pointer down|up|move X Y [FINGER]", &ParsePointer},
    {"gamepad",
     "FRAME gamepad ID button NAME down|up, FRAME gamepad ID axis NAME VALUE or FRAME gamepad ID removed",
     &ParseGamepad},
    {"quit", "FRAME quit", &ParseQuit},
}};

const CommandSpec* FindCommand(std::string_view name) {
    for (const CommandSpec& known : kCommands) {
        if (known.name == name) return &known;
    }
    return nullptr;
}

std::string CommandNames() {
    std::string names;
    for (const CommandSpec& known : kCommands) names += (names.empty() ? "" : ", ") + std::string(known.name);
    return names;
}

/// The frame number of a line, or nothing with `problem` set.
std::optional<int> ParseFrame(const Token& token, std::string& problem) {
    const std::string& text = token.text;
    // from_chars would take a minus sign, so only unquoted digits are let through to it. Leading
    // zeros are fine: "007" is frame 7.
    bool digits = !token.quoted && !text.empty() &&
                  std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    int frame = 0;
    // Text that is not all digits gets a made-up invalid_argument result, so the check for a
    // malformed number below reports it too.
    auto [end, error] = digits ? std::from_chars(text.data(), text.data() + text.size(), frame)
                               : std::from_chars_result{text.data(), std::errc::invalid_argument};
    // A tap releases on the next frame, so the last int has to stay free.
    if (error == std::errc::result_out_of_range || (digits && frame == INT_MAX)) {
        problem = "frame " + Quoted(text) + " is too large (at most " + std::to_string(INT_MAX - 1) + ")";
        return std::nullopt;
    }
    if (error != std::errc() || end != text.data() + text.size()) {
        problem = "frame " + Quoted(text) + " is not a non-negative whole number";
        return std::nullopt;
    }
    return frame;
}

}  // namespace

/// Reads a script line by line, collecting every problem before giving up.
class InputScriptParser final {
public:
    // Call ParseLine for each line, then ask Failed: if true call FinishProblems, otherwise
    // Finish. `fileName` and `errors` are kept by view and reference and have to outlive the
    // parser.
    InputScriptParser(std::string_view fileName, std::vector<std::string>& errors)
        : fileName_(fileName), errors_(errors) {}

    void ParseLine(std::string_view line, int lineNumber);
    bool Failed() const { return failed_; }
    InputScript Finish();
    /// Counts the problems not told one by one.
    void FinishProblems();

private:
    void Report(int lineNumber, const std::string& problem) {
        failed_ = true;
        // A script of a million bad lines is told in a screenful.
        if (reported_++ >= kMostProblemsTold) return;
        errors_.push_back(std::string(fileName_) + ":" + std::to_string(lineNumber) + ": " + problem);
    }
    void Apply(const ScriptEntry& entry, InputScript& script);

    std::string_view fileName_;
    std::vector<std::string>& errors_;
    std::vector<ScriptEntry> entries_;
    bool failed_ = false;
    int reported_ = 0;
    int clampedAxes_ = 0;
    int firstClampedLine_ = 0;

    static constexpr int kMostProblemsTold = 50;
};

void InputScriptParser::ParseLine(std::string_view line, int lineNumber) {
    std::vector<Token> tokens;
    std::string problem;
    // Each failed check returns at once, so a line adds at most one problem and no entry.
    if (!Tokenize(line, tokens, problem)) return Report(lineNumber, problem);
    // A blank line, or one with only a comment, has no words and is not an error.
    if (tokens.empty()) return;
    std::optional<int> frame = ParseFrame(tokens[0], problem);
    if (!frame) return Report(lineNumber, problem);
    if (tokens.size() < 2) return Report(lineNumber, "frame " + ShortPrefix(tokens[0].text) + " has no command");
    const CommandSpec* known = FindCommand(tokens[1].text);
    if (!known) {
        return Report(lineNumber,
                      "unknown command " + Quoted(tokens[1].text) + "; commands are " + CommandNames());
    }
    // `args` refers to this vector, so it has to live until Problem() has been read. The tokens'
    // offsets still count from the start of the full line, which is why `line` is passed whole.
    std::vector<Token> rest(tokens.begin() + 2, tokens.end());
    CommandArgs args(line, known->name, rest, std::string(known->usage));
    ScriptEntry entry;
    entry.frame = *frame;
    if (!known->parse(args, entry)) return Report(lineNumber, args.Problem());
    bool clamped = false;
    // Only 2D action values and gamepad axes are limited; pointer positions and drag offsets may
    // be any finite number.
    if (auto* action = std::get_if<ActionEvent>(&entry.event); action && action->kind == ActionEvent::Kind::Axis) {
        // Both axes are clamped, so no short-circuit.
        const bool x = ClampAxis(action->value.x);
        const bool y = ClampAxis(action->value.y);
        clamped = x || y;
    } else if (auto* axis = std::get_if<GamepadAxisEvent>(&entry.event)) {
        clamped = ClampAxis(axis->value);
    }
    // The count before the increment is 0 only the first time, so the line number of the first
    // clamped command is kept.
    if (clamped && clampedAxes_++ == 0) firstClampedLine_ = lineNumber;
    entries_.push_back(std::move(entry));
}

void InputScriptParser::Apply(const ScriptEntry& entry, InputScript& script) {
    // Creates the frame on first use, so frames without commands take no place in the map.
    InputFrame& frame = script.frames_[entry.frame];
    std::visit(
        [&](const auto& event) {
            using E = std::decay_t<decltype(event)>;
            // The last branch takes whatever is left as a quit, so a new type in ScriptEvent needs
            // its own branch before it.
            if constexpr (std::is_same_v<E, KeyEvent>)
                frame.keys.push_back(event);
            else if constexpr (std::is_same_v<E, PointerEvent>)
                frame.pointer.push_back(event);
            else if constexpr (std::is_same_v<E, ActionEvent>)
                frame.actions.push_back(event);
            else if constexpr (std::is_same_v<E, WidgetEvent>)
                frame.widgets.push_back(event);
            else if constexpr (std::is_same_v<E, GamepadButtonEvent>)
                frame.gamepadButtons.push_back(event);
            else if constexpr (std::is_same_v<E, GamepadAxisEvent>)
                frame.gamepadAxes.push_back(event);
            else if constexpr (std::is_same_v<E, GamepadRemovedEvent>)
                frame.gamepadsRemoved.push_back(event.gamepad);
            else
                frame.quit = true;
        },
        entry.event);
    if (entry.tap) {
        // Only ParseKey sets `tap`, and it stores a KeyEvent with it, so this get cannot throw.
        // "10 key Space tap" gives Space down in frame 10 and up in frame 11.
        const KeyEvent& down = std::get<KeyEvent>(entry.event);
        script.frames_[entry.frame + 1].keys.push_back({down.key, KeyEvent::Kind::Up});
    }
}

InputScript InputScriptParser::Finish() {
    // Stable, so commands of one frame keep the order of their lines, and a tap's release lands
    // before the next frame's own commands.
    std::stable_sort(entries_.begin(), entries_.end(),
                     [](const ScriptEntry& a, const ScriptEntry& b) { return a.frame < b.frame; });
    InputScript script;
    for (const ScriptEntry& entry : entries_) Apply(entry, script);
    // Clamping does not fail the script: it loads, with a single warning that points at the first
    // such line.
    if (clampedAxes_ > 0) {
        script.warnings_.push_back(std::string(fileName_) + ":" + std::to_string(firstClampedLine_) + ": " +
                                   std::to_string(clampedAxes_) +
                                   " axis value(s) outside -1..1 were clamped to it (no device gives more)");
    }
    return script;
}

void InputScriptParser::FinishProblems() {
    // 53 bad lines give 50 messages and then "and 3 more problems".
    if (reported_ > kMostProblemsTold) {
        errors_.push_back(std::string(fileName_) + ": and " + std::to_string(reported_ - kMostProblemsTold) +
                          " more problems");
    }
}

std::optional<InputScript> InputScript::Parse(std::string_view text, std::string_view fileName,
                                              std::vector<std::string>& errors) {
    InputScriptParser parser(fileName, errors);
    int lineNumber = 0;
    // The second condition sends empty text through once, as one blank line, so it gives an empty
    // script and not a failure. A final '\n' leaves nothing behind it and adds no extra line.
    while (!text.empty() || lineNumber == 0) {
        std::size_t end = text.find('\n');
        parser.ParseLine(text.substr(0, end), ++lineNumber);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    // Checked only after the last line, so one attempt lists the problems of the whole script.
    if (parser.Failed()) {
        parser.FinishProblems();
        return std::nullopt;
    }
    return parser.Finish();
}

std::optional<InputScript> InputScript::Load(const std::filesystem::path& file,
                                             std::vector<std::string>& errors) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        errors.push_back(file.string() + ": the input script cannot be read");
        return std::nullopt;
    }
    std::error_code ec;
    // The size is checked before reading, so an oversized file is never brought into memory. If
    // the size cannot be had, `ec` is set and the file is read anyway.
    if (const auto size = std::filesystem::file_size(file, ec); !ec && size > kMaxScriptBytes) {
        errors.push_back(file.string() + ": the input script is " + std::to_string(size) + " bytes; at most " +
                         std::to_string(kMaxScriptBytes) + " are read");
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // Both temporary strings last until Parse returns, and that is long enough: the entries and
    // messages hold their own copies of the text.
    return Parse(text.str(), file.string(), errors);
}

// nullptr means that nothing happens on this frame, not that the script is over. A returned
// pointer leads into the map, so it is good only while the script exists.
const InputFrame* InputScript::At(int frame) const {
    auto it = frames_.find(frame);
    return it == frames_.end() ? nullptr : &it->second;
}

// ---- writing scripts back ----

namespace {

bool NeedsQuotes(std::string_view name) {
    // An empty name written plainly would vanish from the line, and one that starts with a quote
    // would be read as a quoted word.
    if (name.empty() || name.front() == '"') return true;
    // A space would split the name for commands that take it as one argument, '#' would start a
    // comment and a line break would end the command.
    return std::any_of(name.begin(), name.end(),
                       [](char c) { return IsSpace(c) || c == '#' || c == '"' || c == '\\' || c == '\n'; });
}

std::string ScriptName(std::string_view name) {
    if (!NeedsQuotes(name)) return std::string(name);
    // The reverse of ReadQuoted: quotes and backslashes get a backslash, and a line break becomes
    // \n so the command stays on one line. The name a "b" is written as "a \"b\"".
    std::string quoted = "\"";
    for (char c : name) {
        if (c == '"' || c == '\\') quoted += '\\';
        quoted += c == '\n' ? std::string("\\n") : std::string(1, c);
    }
    return quoted + "\"";
}

/// Shortest text that reads back as exactly the same float.
std::string ScriptNumber(float value) {
    // The shortest exact form of a float needs at most nine significant digits, so with sign,
    // point and exponent it stays well within 32 characters.
    std::array<char, 32> buffer{};
    auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return error == std::errc() ? std::string(buffer.data(), end) : std::string("0");
}

// These words have to match the names in kCommands, or a recording could not be read back. The
// return after the switch covers a value outside the enum.
std::string_view ActionCommand(ActionEvent::Kind kind) {
    switch (kind) {
        case ActionEvent::Kind::Axis:
            return "axis";
        case ActionEvent::Kind::Press:
            return "press";
        case ActionEvent::Kind::Hold:
            return "hold";
        case ActionEvent::Kind::Release:
            return "release";
    }
    return "press";
}

// The same words that ParsePointer compares with.
std::string_view PointerKindName(PointerEvent::Kind kind) {
    switch (kind) {
        case PointerEvent::Kind::Down:
            return "down";
        case PointerEvent::Kind::Up:
            return "up";
        case PointerEvent::Kind::Move:
            return "move";
    }
    return "move";
}

std::string Pair(const Vector2& value) {
    return ScriptNumber(value.x) + " " + ScriptNumber(value.y);
}

}  // namespace

// Writes one line per event, each ending in '\n', so the results for successive frames can simply
// be appended; an empty frame gives an empty string. Events are grouped by kind, in the order each
// list holds them, and reading them back fills the same lists in the same order.
std::string FormatInputFrame(int frame, const InputFrame& input) {
    std::string out;
    const std::string prefix = std::to_string(frame) + " ";
    for (const KeyEvent& key : input.keys) {
        // A tap needs no word of its own here: its two halves are already separate events in
        // neighbouring frames.
        out += prefix + "key " + ScriptName(key.key) + (key.kind == KeyEvent::Kind::Up ? " up\n" : " down\n");
    }
    for (const PointerEvent& pointer : input.pointer) {
        // Finger 0 is the parser's default and is left out: "8 pointer down 100 50" is the mouse,
        // "8 pointer down 100 50 1" finger 1.
        out += prefix + "pointer " + std::string(PointerKindName(pointer.kind)) + " " + Pair(pointer.position) +
               (pointer.finger != 0 ? " " + std::to_string(pointer.finger) : std::string()) + "\n";
    }
    for (const ActionEvent& action : input.actions) {
        out += prefix + std::string(ActionCommand(action.kind)) + " " + ScriptName(action.action);
        // Only an axis command takes a value; the parser would refuse numbers after press, hold or
        // release.
        out += action.kind == ActionEvent::Kind::Axis ? " " + Pair(action.value) + "\n" : "\n";
    }
    for (const WidgetEvent& widget : input.widgets) {
        bool drag = widget.kind == WidgetEvent::Kind::Drag;
        out += prefix + (drag ? "drag " : "click ") + ScriptName(widget.path);
        out += drag ? " " + Pair(widget.offset) + "\n" : "\n";
    }
    for (const GamepadButtonEvent& button : input.gamepadButtons) {
        out += prefix + "gamepad " + std::to_string(button.gamepad) + " button " + ScriptName(button.button) +
               (button.kind == GamepadButtonEvent::Kind::Up ? " up\n" : " down\n");
    }
    for (const GamepadAxisEvent& axis : input.gamepadAxes) {
        out += prefix + "gamepad " + std::to_string(axis.gamepad) + " axis " + ScriptName(axis.axis) + " " +
               ScriptNumber(axis.value) + "\n";
    }
    for (int gamepad : input.gamepadsRemoved)
        out += prefix + "gamepad " + std::to_string(gamepad) + " removed\n";
    if (input.quit) out += prefix + "quit\n";
    return out;
}

}  // namespace ember
