#pragma once
#include <array>
#include <cstdint>

namespace ember::detail {

/// Which pairs of physics layers (0 to 31) make contacts; all of them at first. Symmetric.
class LayerMatrix {
public:
    LayerMatrix() { rows_.fill(0xFFFFFFFFu); }
    bool Collides(int a, int b) const { return (rows_[a] >> b) & 1u; }
    void Set(int a, int b, bool collide) {
        SetBit(a, b, collide);
        SetBit(b, a, collide);
    }

private:
    void SetBit(int row, int column, bool on) {
        if (on) {
            rows_[row] |= 1u << column;
        } else {
            rows_[row] &= ~(1u << column);
        }
    }
    std::array<std::uint32_t, 32> rows_;
};

}  // namespace ember::detail
