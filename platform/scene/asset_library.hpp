#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/asset.hpp"
#include "platform/system/data_root_check.hpp"

namespace ember {

/// Checks a path from a data file against the data root: relative, "/" between folders, and no
/// ".." that climbs out of the root. Returns "" and sets `normalized` ("audio/sfx/jump.wav", with
/// "." and inner ".." folded away), or the reason it is refused ("\"../x.wav\" leaves the data folder").
std::string NormalizeDataPath(std::string_view path, std::string& normalized);


/// Loads the game's assets (sprites, sounds, animator controllers...) by kind and by a path
/// relative to the data root, through loaders each module registers for its kinds. Loaded assets
/// are shared and kept for later requests. A world service: world.Provide(library).
class AssetLibrary final {
public:
    /// Turns the file at `file` into an asset, or returns nullptr and says why in `error`.
    using Loader =
        std::function<std::shared_ptr<Asset>(const std::filesystem::path& file, std::string& error)>;
    /// The same for a kind whose paths may name a part of the file after a "#"
    /// ("sprites/coin.sheet.json#3", frame 3 of a sheet); `part` is "" when the path has none.
    using PartLoader = std::function<std::shared_ptr<Asset>(const std::filesystem::path& file, std::string_view part,
                                                            std::string& error)>;

    explicit AssetLibrary(std::filesystem::path dataRoot) : dataRoot_(std::move(dataRoot)) {}
    AssetLibrary(const AssetLibrary&) = delete;
    AssetLibrary& operator=(const AssetLibrary&) = delete;

    const std::filesystem::path& DataRoot() const { return dataRoot_; }

    /// Registers (or replaces) the loader of asset kind `kind`, as the asset type spells its
    /// kAssetKind ("Sprite", "AudioClip").
    /// Its paths take no "#" part.
    void AddLoader(std::string kind, Loader loader);
    void AddPartLoader(std::string kind, PartLoader loader);
    bool HasLoader(std::string_view kind) const;

    /// The asset of `kind` at data-relative `path`, loaded once and then shared; nullptr with
    /// `error` set when the path is refused, no loader has the kind, the file is missing or the
    /// loader fails. Failures are remembered too, so a missing file is looked for once.
    std::shared_ptr<const Asset> Load(std::string_view kind, std::string_view path, std::string& error);
    /// The same for an asset type T (its kAssetKind); a loader that made another type is an error.
    template <class T>
    AssetRef<T> Load(std::string_view path, std::string& error);

    /// Forgets every loaded asset and remembered failure (fields holding assets keep theirs).
    void ClearCache() { cache_.clear(); }
    std::size_t CachedCount() const { return cache_.size(); }

private:
    struct Entry {
        std::shared_ptr<const Asset> asset;
        std::string error;
    };
    Entry LoadUncached(std::string_view kind, const PartLoader& loader, const std::string& path,
                       std::string_view part) const;

    std::filesystem::path dataRoot_;
    std::map<std::string, PartLoader, std::less<>> loaders_;
    std::map<std::string, Entry, std::less<>> cache_;  // by kind and normalized path
};

template <class T>
AssetRef<T> AssetLibrary::Load(std::string_view path, std::string& error) {
    std::shared_ptr<const Asset> asset = Load(T::kAssetKind, path, error);
    if (!asset) return nullptr;
    auto typed = std::dynamic_pointer_cast<const T>(asset);
    if (!typed)
        error = "the loader of kind \"" + std::string(T::kAssetKind) + "\" made another type of asset";
    return typed;
}

}  // namespace ember
