/*
 * Keeps one bit per key code for held, pressed and released; BeginFrame has to run before a
 * frame's first Apply, or the previous frame's changes linger.
 */
#include "platform/input/keyboard.hpp"

#include "platform/system/assertion.hpp"

namespace ember {

void Keyboard::BeginFrame() {
    pressed_.reset();
    released_.reset();
}

bool Keyboard::Apply(Key key, bool down) {
    // The range test comes before held_ is indexed, since operator[] does no bounds check.
    if (!key || key.code >= kKeyCount || held_[key.code] == down) return false;
    held_[key.code] = down;
    (down ? pressed_ : released_)[key.code] = true;
    return true;
}

Key Keyboard::Named(std::string_view keyName) {
    std::optional<Key> key = FindKey(keyName);
    EMBER_ASSERT(key, "not an SDL key name");
    return key.value_or(Key{});
}

}  // namespace ember
