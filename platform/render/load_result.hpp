#pragma once
#include <string>
#include <vector>

#include "platform/core/asset.hpp"

namespace ember {

/// What a loader of a data file hands back: the asset, or every problem found in the file.
template <class T>
struct LoadResult {
    /// Null exactly when `errors` is not empty.
    AssetRef<T> asset;
    /// Each names the file, the place in it and the field: `animations/bat.json: states[1] "Chase":
    /// field "clip": no clip named "fly"`.
    std::vector<std::string> errors;

    bool Ok() const { return asset != nullptr; }
};

}  // namespace ember
