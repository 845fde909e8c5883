/*
 * Teaches an asset library to load sprite sheets, single sprites cut from a sheet, and animator
 * controllers, and registers the data file kinds for sheets and controllers. Sprites and
 * controllers fetch their sheets through the library itself. Small helpers convert between the
 * loaders' lists of errors and the library's single error string.
 */
#include "platform/render/render_assets.hpp"

#include "platform/scene/data_file_kinds.hpp"

#include <algorithm>

#include "platform/render/animator_controller_loader.hpp"
#include "platform/render/sprite_sheet_loader.hpp"
#include "platform/scene/asset_library.hpp"

namespace ember {
namespace {

std::string Lines(const std::vector<std::string>& errors) {
    std::string text;
    for (const std::string& error : errors) text += (text.empty() ? "" : "\n") + error;
    return text;
}

// The library hands loaders the file itself; messages and inner paths want it data-relative.
std::string Relative(const AssetLibrary& assets, const std::filesystem::path& file) {
    return file.lexically_relative(assets.DataRoot()).generic_string();
}

// Turns a loader's result into what the library expects: the asset, or null with all problems
// joined into one text. The cast drops const because the library takes a mutable Asset.
template <class T>
std::shared_ptr<Asset> Unwrap(LoadResult<T> result, std::string& error) {
    if (!result.Ok()) {
        error = Lines(result.errors);
        return nullptr;
    }
    return std::const_pointer_cast<T>(result.asset);
}

// The reverse of Unwrap: the library's error text, which may span several lines, becomes a single
// entry. This keeps the rule that the asset is null exactly when there are errors.
LoadResult<SpriteSheet> SheetFrom(AssetLibrary& assets, std::string_view path) {
    LoadResult<SpriteSheet> result;
    std::string error;
    result.asset = assets.Load<SpriteSheet>(path, error);
    if (!result.asset) result.errors.push_back(error);
    return result;
}

// "" is the sheet's first frame; otherwise a frame number without sign or leading zeros.
int FrameNumber(std::string_view part, int frameCount, std::string& error) {
    if (part.empty()) return 0;
    int frame = 0;
    // At most six digits, so std::stoi cannot overflow. "0" and "12" pass; "+7", "007" and "1a" do
    // not.
    const bool digits = part.size() <= 6 && std::all_of(part.begin(), part.end(), [](char c) {
        return c >= '0' && c <= '9';
    }) && (part.size() == 1 || part[0] != '0');
    if (digits) frame = std::stoi(std::string(part));
    // Frames count from 0, so a sheet of 8 accepts 0 to 7 and refuses 8.
    if (!digits || frame >= frameCount) {
        error = "\"#" + std::string(part) + "\" is not a frame of this sheet: give a frame number 0 to " +
                std::to_string(frameCount - 1);
        return -1;
    }
    return frame;
}

}  // namespace

void AddRenderLoaders(AssetLibrary& assets) {
    // The loaders hold a reference to the library, so it must stay alive and in place for as long
    // as they can run.
    assets.AddLoader(std::string(SpriteSheet::kAssetKind),
                     [&assets](const std::filesystem::path& file, std::string& error) {
                         return Unwrap(LoadSpriteSheet(assets.DataRoot(), Relative(assets, file)), error);
                     });
    assets.AddPartLoader(std::string(Sprite::kAssetKind), [&assets](const std::filesystem::path& file,
                                                                     std::string_view part, std::string& error) {
        // Loading the whole sheet through the library means that problems in the sheet are
        // reported for the sprite too.
        LoadResult<SpriteSheet> sheet = SheetFrom(assets, Relative(assets, file));
        if (!sheet.Ok()) {
            error = Lines(sheet.errors);
            return std::shared_ptr<Asset>();
        }
        const int frame = FrameNumber(part, sheet.asset->FrameCount(), error);
        if (frame < 0) return std::shared_ptr<Asset>();
        // A copy: the library sets the asset's path to the one asked for, which the sheet's own
        // frame must not lose.
        return std::shared_ptr<Asset>(std::make_shared<Sprite>(*sheet.asset->Frame(frame)));
    });
    assets.AddLoader(std::string(AnimatorController::kAssetKind), [&assets](const std::filesystem::path& file,
                                                                            std::string& error) {
        // Gives the controller loader its sheets by path, with a failed load coming back as errors
        // it can report.
        auto sheets = [&assets](std::string_view path) { return SheetFrom(assets, path); };
        return Unwrap(LoadAnimatorController(assets.DataRoot(), Relative(assets, file), sheets), error);
    });
}

void AddRenderFileKinds(DataFileKinds& kinds) {
    kinds.AddLoaders(&AddRenderLoaders);
    // The checkers use the same kind names under which AddRenderLoaders registers its loaders, so
    // the two must change together.
    kinds.Add({"sprite sheet", ".sheet.json", AssetKindChecker(std::string(SpriteSheet::kAssetKind))});
    kinds.Add({"animator controller", ".controller.json",
               AssetKindChecker(std::string(AnimatorController::kAssetKind))});
}

}  // namespace ember
