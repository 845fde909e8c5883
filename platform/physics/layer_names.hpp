#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/layer_mask.hpp"

namespace ember {

/// Names of the 32 physics layers, so level data can give layers and masks by name. Layer 0 is
/// "Default"; the game's data names the others.
class LayerNames final {
public:
    static constexpr int kLayerCount = 32;

    LayerNames();

    /// Names layer `index`; an empty name clears it. Returns false and changes nothing for an index
    /// outside 0 to 31 or a name another layer already has.
    bool SetName(int index, std::string name);
    /// The layer's name, or "" when it has none or the index is out of range.
    const std::string& NameOf(int index) const;
    /// The layer called `name`, or -1.
    int IndexOf(std::string_view name) const;
    /// The mask of the named layers. Unknown names are left out and appended to `unknown`.
    LayerMask MaskOf(const std::vector<std::string>& names, std::vector<std::string>* unknown = nullptr) const;

private:
    std::array<std::string, kLayerCount> names_;
};

}  // namespace ember
