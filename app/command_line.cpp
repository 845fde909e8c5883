/*
 * Turns the program's arguments into a CommandLine, or into one error message for the user.
 * ParseCommandLine walks the list and hands each position to ReadOption, which looks the name up
 * in the kOptions table, takes the next argument as the value if the option needs one, and calls
 * the entry's reader to check and store it. Reading stops at the first error, whatever follows.
 * Rules that span several options are checked only after the whole list is read, so the order of
 * the options does not matter to them.
 */
#include "app/command_line.hpp"

#include <array>
#include <charconv>
#include <cmath>

#include "platform/system/quoted_text.hpp"

namespace ember {

namespace {

// Written by hand, not built from kOptions: a new or changed option has to be edited in both
// places. The raw string is printed as it stands, so its line breaks and indentation are the
// output.
constexpr std::string_view kUsage = R"(emberline [options]
  --scene NAME|INDEX        start in this scene (default: scene 0, the main menu)
  --data-dir DIR            folder of the store and save.json (default: the user's data folder)
  --data-root DIR           read the game's data files from DIR instead of the installed data/ folder
  --pref KEY=TYPE:VALUE     write this key before the first scene loads; TYPE is int, float or string; repeatable
  --platform NAME           the platform the game believes it runs on: linux, windows, macos, android, ios
  --seed N                  seed of the random numbers (headless default 1)
  --headless                no window, no audio device, fixed frame time
  --frames N                stop after N frames
  --dt SECONDS              the frame time of a headless run (default 1/60)
  --input FILE              scripted input, below
  --record FILE             write this run's input as an input script (replays, bug reports)
  --replay FILE             play a run kept by --record again: its scene, seed, frame time, difficulty
                            and loadout come from the file; refused (exit 2) when it was recorded by
                            another version or the level's data changed since
  --keep-best-runs          keep each level's best run in <data dir>/runs, as a game played in a
                            window does (checked by replaying it in the background); with the
                            store key ghostRun=1 its ghost runs beside the player
  --report FILE             at the end, a JSON report: frames run, scene name and index, time scale,
                            log lines with their frame and level, sounds played with their frame,
                            every object (path, name, tag, layer, active, position, rotation, scale,
                            velocity when it has a body, and every registered field of every component),
                            and every key of the store with its type and value
  --trace FILE              one JSON line per frame with the same object entries for --trace-objects
  --trace-objects P1,P2     object paths to trace
  --screenshot FILE.png     draw the final frame offscreen and save it (works headless, no display needed)
  --size WxH                size of that picture (default 1280x720)
  --check-data              check every data file, print every problem, exit 1 if any
  --tiled-project           write the level editor's project (a custom type per prefab, with its
                            properties) into the data folder's levels/, and exit
  --version, --help
Exit status: 0 done, 1 data errors, 2 bad command line. 3: an output file (report, trace,
recording, screenshot) could not be written whole, mostly a full or failing disk.

Input script (--input): one command per line, FRAME COMMAND ARGS; # starts a comment.
  0   axis move 1 0             the 2D action "move" holds (1, 0) from now on
  10  press jump                pressed this frame, released the next
  20  hold attack               held from this frame ...
  25  release attack            ... until this one
  12  key Space down            a raw key by its SDL name; also: up, tap
  40  click Canvas/Menu/Start   pointer down and up at the centre of that widget
  50  drag Canvas/Jump 30 -10   drag that widget by (30, -10) screen pixels
  60  pointer down 640 360      raw pointer events: down, up, move
  70  quit
)";

std::string Quoted(std::string_view text) {
    return QuotedPrefix(text);
}

// The number must fill the whole text: "12x" stops at the x and is refused with `error` still
// clear, while a number too large for T sets result_out_of_range. Callers can use that to tell the
// two apart. Leading spaces and a "+" are refused by from_chars; a "-" is accepted when T is
// signed.
template <class T>
std::optional<T> ParseWhole(std::string_view text, std::errc& error) {
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    error = ec;
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

template <class T>
std::optional<T> ParseReal(std::string_view text) {
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also reads "inf" and "nan", so the result has to be tested for being finite.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Used before ParseWhole where a sign is not wanted, since from_chars would read "-5" into an int.
// Empty text is not a number.
bool AllDigits(std::string_view text) {
    if (text.empty()) return false;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

// A string is taken as it is, even when empty. `problem` is written only on failure, and the
// caller adds the full option text to it.
std::optional<StoreValue> ParsePrefValue(StoreType type, std::string_view value, std::string& problem) {
    if (type == StoreType::String) return StoreValue(std::string(value));
    if (type == StoreType::Float) {
        std::optional<float> number = ParseReal<float>(value);
        if (!number) problem = Quoted(value) + " is not a finite float";
        return number ? std::optional<StoreValue>(*number) : std::nullopt;
    }
    // Every type other than String and Float is read as an int. There is no AllDigits test here,
    // so negative values such as "-3" are allowed.
    std::errc error{};
    std::optional<int> number = ParseWhole<int>(value, error);
    if (!number) {
        problem = Quoted(value) + (error == std::errc::result_out_of_range ? " does not fit an int"
                                                                           : " is not a whole number");
    }
    return number ? std::optional<StoreValue>(*number) : std::nullopt;
}

// ---- the options: one small reader each ----

using Reader = bool (*)(CommandLine&, std::string_view value, std::string& problem);

// One row of the option table. `valueName` does two jobs: it tells ReadOption whether to take a
// value, and it is the hint printed when that value is missing.
struct OptionSpec {
    std::string_view name;
    std::string_view valueName;  // empty for a flag
    Reader read;
};

// The result is judged by `problem` alone, so it must arrive empty, as ReadOption passes it;
// ReadPath relies on the same. Whether the scene exists cannot be known yet:
// Application::SceneToStart checks it once the scene list is loaded.
bool ReadScene(CommandLine& o, std::string_view v, std::string& problem) {
    if (v.empty()) problem = "expected a scene name or number";
    o.scene = std::string(v);
    return problem.empty();
}

// The member to fill is a template argument, so each path option gets a plain function that fits
// Reader.
template <std::filesystem::path CommandLine::*member>
bool ReadPath(CommandLine& o, std::string_view v, std::string& problem) {
    if (v.empty()) problem = "expected a path, got an empty one";
    // Going through u8string makes the path read the bytes as UTF-8 on every platform; a plain
    // char string would be taken in the native narrow encoding, which on Windows may differ.
    o.*member = std::filesystem::path(std::u8string(v.begin(), v.end()));
    return problem.empty();
}

// Repeated --pref options add up, in the order given; for the other options that take a value, the
// last one given wins.
bool ReadPref(CommandLine& o, std::string_view v, std::string& problem) {
    std::optional<PrefOption> pref = ParsePref(v, problem);
    if (pref) o.prefs.push_back(std::move(*pref));
    return pref.has_value();
}

bool ReadPlatform(CommandLine& o, std::string_view v, std::string& problem) {
    o.platform = ParsePlatformName(v);
    // The names in the message below are a separate list, to be kept in step with
    // ParsePlatformName.
    if (!o.platform)
        problem = "unknown platform " + Quoted(v) + "; platforms are linux, windows, macos, android, ios";
    return o.platform.has_value();
}

bool ReadSeed(CommandLine& o, std::string_view v, std::string& problem) {
    std::errc error{};
    // The seed stays an optional, so an explicit 0 still counts as given, both in SeedFor and in
    // the --replay check. Overflow and stray characters end in the same message, so `error` is not
    // looked at.
    o.seed = AllDigits(v) ? ParseWhole<std::uint64_t>(v, error) : std::nullopt;
    if (!o.seed) problem = "expected a whole number from 0 to 18446744073709551615, got " + Quoted(v);
    return o.seed.has_value();
}

bool ReadFrames(CommandLine& o, std::string_view v, std::string& problem) {
    std::errc error{};
    // The digit test keeps "-5" out, which ParseWhole<int> alone would accept. 0 is a valid count.
    o.frames = AllDigits(v) ? ParseWhole<int>(v, error) : std::nullopt;
    if (!o.frames) problem = "expected a whole number of frames from 0 to 2147483647, got " + Quoted(v);
    return o.frames.has_value();
}

bool ReadDt(CommandLine& o, std::string_view v, std::string& problem) {
    std::optional<double> seconds = ParseReal<double>(v);
    if (!seconds || *seconds <= 0) {
        problem = "expected a frame time in seconds greater than 0, got " + Quoted(v);
        return false;
    }
    o.dt = *seconds;
    // The frame time has a default, so its value cannot show whether the user set it; the --replay
    // check needs to know.
    o.dtGiven = true;
    return true;
}

bool ReadTraceObjects(CommandLine& o, std::string_view v, std::string& problem) {
    // A second --trace-objects replaces the first list instead of adding to it.
    o.traceObjects.clear();
    while (true) {
        std::size_t comma = v.find(',');
        // Without a comma, substr(0, npos) takes all that is left. "A,B" gives "A", then "B", and
        // ends; "A," leaves an empty rest, which the next round refuses.
        std::string_view path = v.substr(0, comma);
        if (path.empty()) {
            problem = "expected object paths separated by commas, got an empty path";
            return false;
        }
        o.traceObjects.emplace_back(path);
        if (comma == std::string_view::npos) return true;
        v.remove_prefix(comma + 1);
    }
}

// The size is used for more than the screenshot: ChooseFront opens the window with it, and a
// headless run takes it as its screen size.
bool ReadSize(CommandLine& o, std::string_view v, std::string& problem) {
    // Large enough for any screen, small enough that width * height * 4 bytes stays sane.
    constexpr int kMaxSide = 16384;
    std::size_t x = v.find('x');
    std::errc error{};
    // The test for a missing 'x' has to come first: with npos, substr(0, x) would be the whole
    // text and "1280" would pass as a width.
    std::optional<int> w = x == std::string_view::npos || !AllDigits(v.substr(0, x))
                               ? std::nullopt
                               : ParseWhole<int>(v.substr(0, x), error);
    // Testing `w` first guarantees that x is a real position, as npos + 1 would wrap to 0. For
    // "1280x720", x is 4 and the height is read from position 5.
    std::optional<int> h =
        !w || !AllDigits(v.substr(x + 1)) ? std::nullopt : ParseWhole<int>(v.substr(x + 1), error);
    if (!w || !h || *w < 1 || *h < 1 || *w > kMaxSide || *h > kMaxSide) {
        problem = "expected WIDTHxHEIGHT in pixels (1 to 16384 each), like 1280x720, got " + Quoted(v);
        return false;
    }
    // Stored only when both sides are valid, so a refused size leaves the earlier one untouched.
    o.width = *w;
    o.height = *h;
    return true;
}

// A flag can only be switched on; ReadOption passes an empty value and leaves the next argument
// alone.
template <bool CommandLine::*member>
bool ReadFlag(CommandLine& o, std::string_view, std::string&) {
    o.*member = true;
    return true;
}

// The array size must equal the number of rows. Too many rows do not compile, but too few leave
// blank entries with a null reader, whose empty name would match an empty argument.
constexpr std::array<OptionSpec, 22> kOptions = {{
    {"--scene", "NAME|INDEX", &ReadScene},
    {"--data-dir", "DIR", &ReadPath<&CommandLine::dataDir>},
    {"--data-root", "DIR", &ReadPath<&CommandLine::dataRoot>},
    {"--pref", "KEY=TYPE:VALUE", &ReadPref},
    {"--platform", "NAME", &ReadPlatform},
    {"--seed", "N", &ReadSeed},
    {"--headless", "", &ReadFlag<&CommandLine::headless>},
    {"--frames", "N", &ReadFrames},
    {"--dt", "SECONDS", &ReadDt},
    {"--input", "FILE", &ReadPath<&CommandLine::input>},
    {"--record", "FILE", &ReadPath<&CommandLine::record>},
    {"--replay", "FILE", &ReadPath<&CommandLine::replay>},
    {"--report", "FILE", &ReadPath<&CommandLine::report>},
    {"--trace", "FILE", &ReadPath<&CommandLine::trace>},
    {"--trace-objects", "P1,P2", &ReadTraceObjects},
    {"--screenshot", "FILE.png", &ReadPath<&CommandLine::screenshot>},
    {"--size", "WxH", &ReadSize},
    {"--keep-best-runs", "", &ReadFlag<&CommandLine::keepBestRuns>},
    {"--check-data", "", &ReadFlag<&CommandLine::checkData>},
    {"--tiled-project", "", &ReadFlag<&CommandLine::tiledProject>},
    {"--version", "", &ReadFlag<&CommandLine::version>},
    {"--help", "", &ReadFlag<&CommandLine::help>},
}};

// Names match only in full: no abbreviations, and "--seed=5" is an unknown option because the
// value must be a separate argument.
const OptionSpec* FindOption(std::string_view name) {
    for (const OptionSpec& known : kOptions) {
        if (known.name == name) return &known;
    }
    return nullptr;
}

/// Reads the option at args[i] (and its value); returns the index after it, or 0 with `error` set.
std::size_t ReadOption(const std::vector<std::string>& args, std::size_t i, CommandLine& options,
                       std::string& error) {
    const std::string& name = args[i];
    const OptionSpec* known = FindOption(name);
    if (!known) {
        error = name.starts_with("-") ? "unknown option " + name : "unexpected argument " + Quoted(name);
        return 0;
    }
    std::string_view value;
    // Only two dashes count as an option here, so "--dt -1" still reaches ReadDt and gets its
    // message about the range.
    if (!known->valueName.empty()) {
        // A value that looks like the next option means the value was left out.
        if (i + 1 >= args.size() || args[i + 1].starts_with("--")) {
            error = name + ": missing value; write " + name + " " + std::string(known->valueName);
            return 0;
        }
        // Moves i onto the value, so the return below skips both: an option at 3 with its value at
        // 4 returns 5.
        value = args[++i];
    }
    std::string problem;
    if (!known->read(options, value, problem)) {
        error = name + ": " + problem;
        return 0;
    }
    // At least 1 on success, which leaves 0 free to mean failure.
    return i + 1;
}

}  // namespace

std::optional<PrefOption> ParsePref(std::string_view text, std::string& error) {
    const std::string place = "expected KEY=TYPE:VALUE, got " + Quoted(text);
    std::size_t equals = text.find('=');
    if (equals == std::string_view::npos) {
        error = place + " (the '=' is missing)";
        return std::nullopt;
    }
    // The search starts after the '=', so a key may contain ':' and a value may contain both
    // signs: "a:b=string:c=d:e" has the key "a:b" and the value "c=d:e".
    std::size_t colon = text.find(':', equals + 1);
    if (equals == 0 || colon == std::string_view::npos) {
        error = place + (equals == 0 ? " (the key is empty)" : " (the ':' after the type is missing)");
        return std::nullopt;
    }
    // For "coins=int:5", equals is 5 and colon is 9, so the type is the 3 characters from position
    // 6.
    std::string_view typeName = text.substr(equals + 1, colon - equals - 1);
    std::optional<StoreType> type = StoreTypeFromName(typeName);
    if (!type) {
        error =
            "unknown type " + Quoted(typeName) + " in " + Quoted(text) + "; types are int, float and string";
        return std::nullopt;
    }
    std::string problem;
    std::optional<StoreValue> value = ParsePrefValue(*type, text.substr(colon + 1), problem);
    if (!value) {
        error = problem + " in " + Quoted(text);
        return std::nullopt;
    }
    return PrefOption{std::string(text.substr(0, equals)), std::move(*value)};
}

CommandLineResult ParseCommandLine(const std::vector<std::string>& args) {
    CommandLineResult result;
    // No increment here: ReadOption returns the next index, one or two further on.
    for (std::size_t i = 0; i < args.size();) {
        i = ReadOption(args, i, result.options, result.error);
        if (i == 0) return result;
    }
    if (!result.options.traceObjects.empty() && result.options.trace.empty()) {
        result.error = "--trace-objects: needs --trace FILE to write the trace to";
    }
    const CommandLine& o = result.options;
    // These options must be refused here, because Application::ReadReplay later overwrites the
    // seed, frame time and input without a word. --scene and --frames stay allowed: the scene is
    // passed to the replay check, and the frame count can only shorten the run, so 1000 asked of a
    // 600-frame recording gives 600.
    if (!o.replay.empty() && result.Ok()) {
        // The kept run says how it was played; a different seed or input would not replay it.
        const char* clash = !o.input.empty() ? "--input" : o.seed ? "--seed" : !o.prefs.empty() ? "--pref"
                            : o.dtGiven ? "--dt" : nullptr;
        // Only the first clash is named, in the order tested above.
        if (clash) {
            result.error = std::string("--replay: takes the seed, frame time, input and store values from the "
                                       "file; leave out ") + clash;
        }
    }
    return result;
}

std::string_view UsageText() {
    return kUsage;
}

}  // namespace ember
