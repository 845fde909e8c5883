#include "platform/input/key.hpp"

#include <SDL_keyboard.h>
#include <SDL_scancode.h>

#include <array>
#include <cctype>
#include <string>
#include <unordered_map>

namespace ember {
namespace {

static_assert(kKeyCount == SDL_NUM_SCANCODES);

struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};

// Built once from SDL's own name table, so the names match what the window reports and what
// players see in SDL-based tools; lower-cased for case-insensitive lookups.
struct KeyTable {
    std::array<std::string_view, kKeyCount> names{};
    std::unordered_map<std::string, Key, NameHash, std::equal_to<>> byLowerName;

    KeyTable() {
        for (int code = 1; code < kKeyCount; ++code) {
            const char* name = SDL_GetScancodeName(static_cast<SDL_Scancode>(code));
            if (name == nullptr || *name == '\0') continue;
            std::string lower(name);
            for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            if (byLowerName.emplace(std::move(lower), Key{static_cast<std::uint16_t>(code)}).second) {
                names[static_cast<std::size_t>(code)] = name;
            }
        }
    }
};

const KeyTable& Table() {
    static const KeyTable table;
    return table;
}

}  // namespace

std::optional<Key> FindKey(std::string_view name) {
    // Key names are short; a longer one is not a key, and lower-casing stays on the stack.
    std::array<char, 32> lower{};
    if (name.empty() || name.size() > lower.size()) return std::nullopt;
    for (std::size_t i = 0; i < name.size(); ++i) {
        lower[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[i])));
    }
    const auto& byName = Table().byLowerName;
    auto it = byName.find(std::string_view(lower.data(), name.size()));
    if (it == byName.end()) return std::nullopt;
    return it->second;
}

std::string_view KeyName(Key key) {
    if (key.code >= kKeyCount) return {};
    return Table().names[key.code];
}

}  // namespace ember
