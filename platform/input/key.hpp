#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace ember {

/// Number of entries in the key table (the keyboard's scan codes).
inline constexpr int kKeyCount = 512;

/// A keyboard key, resolved from its name once so that per-frame reads need no string lookups.
/// The default value is "no key" and is never held.
struct Key {
    std::uint16_t code = 0;  ///< index into the key table, 1 to kKeyCount - 1 for a real key

    explicit operator bool() const { return code != 0; }
    friend bool operator==(Key, Key) = default;
};

/// The key of an SDL key name ("Space", "Left", "Return", "B", "Left Shift"); letter case is
/// ignored. Empty for a name no keyboard has.
std::optional<Key> FindKey(std::string_view name);
/// The canonical name of `key` ("Space"), or "" for no key.
std::string_view KeyName(Key key);

}  // namespace ember
