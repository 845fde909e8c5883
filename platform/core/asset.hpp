#pragma once
#include <memory>
#include <string>

namespace ember {

/// Base of loaded, shared, read-only data (sound clips, sprites): what a component field points to.
class Asset {
public:
    virtual ~Asset() = default;
    /// The path it was loaded from, relative to the data root ("audio/jump.wav").
    const std::string& Path() const { return path_; }
    void SetPath(std::string path) { path_ = std::move(path); }

private:
    std::string path_;
};

/// A field holding an asset: shared, never written through.
template <class T>
using AssetRef = std::shared_ptr<const T>;

}  // namespace ember
