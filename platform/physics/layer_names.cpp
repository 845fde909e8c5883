/*
 * Keeps a fixed table of layer names and searches it linearly to turn names into indices and
 * masks. SetName keeps non-empty names unique, so a name stands for one layer at most.
 */
#include "platform/physics/layer_names.hpp"

namespace ember {

LayerNames::LayerNames() { names_[0] = "Default"; }

bool LayerNames::SetName(int index, std::string name) {
    if (index < 0 || index >= kLayerCount) return false;
    // Unnamed layers all share the empty name, so clearing skips the search. Giving a layer its
    // own name again succeeds.
    int holder = name.empty() ? -1 : IndexOf(name);
    if (holder >= 0 && holder != index) return false;
    names_[index] = std::move(name);
    return true;
}

const std::string& LayerNames::NameOf(int index) const {
    static const std::string none;
    return index >= 0 && index < kLayerCount ? names_[index] : none;
}

int LayerNames::IndexOf(std::string_view name) const {
    if (name.empty()) return -1;
    for (int i = 0; i < kLayerCount; ++i) {
        if (names_[i] == name) return i;
    }
    return -1;
}

LayerMask LayerNames::MaskOf(const std::vector<std::string>& names, std::vector<std::string>* unknown) const {
    LayerMask mask;
    for (const std::string& name : names) {
        int index = IndexOf(name);
        if (index >= 0) {
            mask.bits |= 1u << index;
        } else if (unknown) {
            unknown->push_back(name);
        }
    }
    return mask;
}

}  // namespace ember
