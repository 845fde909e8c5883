#pragma once
#include <cstdint>

namespace ember {

/// A set of physics layers (0 to 31), one bit each.
struct LayerMask {
    std::uint32_t bits = 0;

    static LayerMask Of(int layer) { return {layer >= 0 && layer < 32 ? (1u << layer) : 0u}; }
    static LayerMask All() { return {0xFFFFFFFFu}; }
    bool Contains(int layer) const { return layer >= 0 && layer < 32 && (bits >> layer) & 1u; }
    friend bool operator==(LayerMask, LayerMask) = default;
};

}  // namespace ember
