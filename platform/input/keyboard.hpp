#pragma once
#include <bitset>
#include <string_view>

#include "platform/input/key.hpp"

namespace ember {

/// Which keys are held, and which went down or up during the current frame. Updated in step 1
/// of the frame by the InputSystem; read by anything during the rest of the frame.
class Keyboard final {
public:
    /// Held at the end of this frame's input.
    bool IsHeld(Key key) const { return key.code < kKeyCount && held_[key.code]; }
    /// Went down during this frame's input (also when it went up again in the same frame).
    bool WasPressedThisFrame(Key key) const { return key.code < kKeyCount && pressed_[key.code]; }
    /// Went up during this frame's input (also when it went down in the same frame).
    bool WasReleasedThisFrame(Key key) const { return key.code < kKeyCount && released_[key.code]; }

    /// The same by SDL key name ("Space", "B"). Resolve a Key once where a key is read every
    /// frame. An unknown name is a programming mistake and reads as not held.
    bool IsHeld(std::string_view keyName) const { return IsHeld(Named(keyName)); }
    bool WasPressedThisFrame(std::string_view keyName) const { return WasPressedThisFrame(Named(keyName)); }
    bool WasReleasedThisFrame(std::string_view keyName) const { return WasReleasedThisFrame(Named(keyName)); }

    /// Forgets this frame's presses and releases; held keys stay held.
    void BeginFrame();
    /// Applies one key change; returns false when nothing changed (a repeat, or an up of a key
    /// that was not held).
    bool Apply(Key key, bool down);

private:
    static Key Named(std::string_view keyName);

    std::bitset<kKeyCount> held_;
    std::bitset<kKeyCount> pressed_;
    std::bitset<kKeyCount> released_;
};

}  // namespace ember
