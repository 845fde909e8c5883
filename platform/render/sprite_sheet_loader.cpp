// Sprite sheets: data/sprites/<name>.json. Every path is relative to the data root.
//
//   {
//     "image": "sprites/bat.png",      PNG (required); its size is read from its header
//     "pixelsPerUnit": 16,             pixels per world unit, > 0 (required)
//     "pivot": [0.5, 0.0],             fraction of a frame, x from the left, y from the bottom;
//                                      default [0.5, 0.5] (the centre)
//     either a grid, cut left to right, then top to bottom:
//     "frameWidth": 32, "frameHeight": 32,
//     "frameCount": 10,                optional: the grid's first N cells (default: every whole cell)
//     or a list of rectangles in image pixels (y down from the top-left corner):
//     "frames": [{"x": 0, "y": 0, "width": 32, "height": 32, "pivot": [0.5, 0]}, ...]
//   }
//
// Frame i of sheet "sprites/bat.json" is the sprite "sprites/bat.json#i".
#include "platform/render/sprite_sheet_loader.hpp"

#include "platform/render/detail/data_path.hpp"
#include "platform/render/detail/json_report.hpp"
#include "platform/render/detail/png_header.hpp"

namespace ember {
namespace {

using detail::Json;
using detail::JsonReport;

// A frame size typed wrong (1 instead of 16) would otherwise make a million sprites.
constexpr int kMaxFrames = 4096;

// Settings both ways of cutting frames rely on. ReadCommon fills it, and the size is usable only
// once that has returned true.
struct SheetCommon {
    std::string image;
    ImageSize size;
    float pixelsPerUnit = 0;
    Vector2 pivot{0.5f, 0.5f};
};

AssetRef<Sprite> MakeFrame(std::string_view path, const SheetCommon& sheet, PixelRect rect, Vector2 pivot,
                           std::size_t index) {
    auto sprite = std::make_shared<Sprite>(sheet.image, rect, pivot, sheet.pixelsPerUnit);
    sprite->SetPath(std::string(path) + "#" + std::to_string(index));
    return sprite;
}

// Adds the grid's frames to `frames`, or reports why not and adds none. Leftover pixels at the
// right and bottom are ignored: a 330-pixel-wide image with 32-pixel frames gives 10 columns and
// drops the last 10 pixels.
void CutGrid(const Json& json, std::string_view path, const SheetCommon& sheet, JsonReport& report,
             std::vector<AssetRef<Sprite>>& frames) {
    int width = 0;
    int height = 0;
    bool ok = report.Integer(json, "", "frameWidth", width, true);
    // The call stands before `&& ok` so that it runs even when the width failed, and one load
    // reports both problems.
    ok = report.Integer(json, "", "frameHeight", height, true) && ok;
    if (!ok) return;
    if (width <= 0 || width > sheet.size.width) {
        report.FieldError("", "frameWidth",
                          "must be 1 to the image width " + std::to_string(sheet.size.width));
        ok = false;
    }
    if (height <= 0 || height > sheet.size.height) {
        report.FieldError("", "frameHeight",
                          "must be 1 to the image height " + std::to_string(sheet.size.height));
        ok = false;
    }
    if (!ok) return;
    // Here both sizes are at least 1 and fit the image, so the divisions are valid and the grid
    // has at least one cell.
    const int columns = sheet.size.width / width;
    // Counted in 64 bits because a very large image with tiny frames could exceed an int.
    const long long cells = static_cast<long long>(columns) * (sheet.size.height / height);
    // The default is every cell, capped one above the limit: the value fits an int, yet still
    // trips the kMaxFrames check below. A grid of 10000 cells gives 4097, which is refused unless
    // `frameCount` asks for 4096 or fewer.
    int count = static_cast<int>(std::min<long long>(cells, kMaxFrames + 1));
    if (report.Integer(json, "", "frameCount", count) && (count <= 0 || count > cells)) {
        report.FieldError("", "frameCount",
                          "must be 1 to the " + std::to_string(cells) + " cells of the grid");
        return;
    }
    if (count > kMaxFrames) {
        report.Error("", "the grid cuts more than " + std::to_string(kMaxFrames) +
                             " frames; give \"frameCount\" or larger frames");
        return;
    }
    for (int i = 0; i < count; ++i) {
        // With 10 columns of 32x32 frames, i = 13 is column 3, row 1, so its rect starts at (96,
        // 32).
        PixelRect rect{(i % columns) * width, (i / columns) * height, width, height};
        frames.push_back(MakeFrame(path, sheet, rect, sheet.pivot, frames.size()));
    }
}

void ReadRect(const Json& entry, std::string_view path, const SheetCommon& sheet, const std::string& place,
              JsonReport& report, std::vector<AssetRef<Sprite>>& frames) {
    if (!entry.is_object()) {
        report.Error(place, "expected {\"x\", \"y\", \"width\", \"height\"}, got " + detail::Describe(entry));
        return;
    }
    report.UnknownKeys(entry, place, {"x", "y", "width", "height", "pivot"});
    PixelRect rect;
    Vector2 pivot = sheet.pivot;
    bool ok = report.Integer(entry, place, "x", rect.x, true);
    ok = report.Integer(entry, place, "y", rect.y, true) && ok;
    ok = report.Integer(entry, place, "width", rect.width, true) && ok;
    ok = report.Integer(entry, place, "height", rect.height, true) && ok;
    // The result is not tested here; whatever this reports ends up in the error list that
    // ParseSpriteSheet checks before making the sheet.
    report.Pair(entry, place, "pivot", pivot);
    if (!ok) return;
    // The widened sums keep x + width from overflowing: x = 2147483647 with width 1 must fail the
    // test, not wrap to a negative number. Touching the edge is allowed, so x = 32 with width 32
    // fits a 64-pixel image.
    if (rect.x < 0 || rect.y < 0 || rect.width <= 0 || rect.height <= 0 ||
        static_cast<long long>(rect.x) + rect.width > sheet.size.width ||
        static_cast<long long>(rect.y) + rect.height > sheet.size.height) {
        report.Error(place, "the rectangle must be non-empty and lie inside the " +
                                std::to_string(sheet.size.width) + "x" + std::to_string(sheet.size.height) +
                                " image");
        return;
    }
    // Numbered by the frames added so far, which matches the list position while no earlier entry
    // has failed; after a failure the frames are thrown away anyway.
    frames.push_back(MakeFrame(path, sheet, rect, pivot, frames.size()));
}

void ReadRects(const Json& list, std::string_view path, const SheetCommon& sheet, JsonReport& report,
               std::vector<AssetRef<Sprite>>& frames) {
    if (!list.is_array() || list.empty() || list.size() > kMaxFrames) {
        report.FieldError("", "frames",
                          "expected a list of 1 to " + std::to_string(kMaxFrames) + " rectangles, got " +
                              detail::Describe(list));
        return;
    }
    // A bad entry does not stop the loop, so one load reports problems across the whole list.
    for (std::size_t i = 0; i < list.size(); ++i) {
        ReadRect(list[i], path, sheet, "frames[" + std::to_string(i) + "]", report, frames);
    }
}

bool ReadCommon(const Json& json, const ImageSizeReader& images, JsonReport& report, SheetCommon& sheet) {
    bool ok = report.Number(json, "", "pixelsPerUnit", sheet.pixelsPerUnit, true);
    if (ok && sheet.pixelsPerUnit <= 0) {
        report.FieldError("", "pixelsPerUnit", "must be greater than 0");
        ok = false;
    }
    report.Pair(json, "", "pivot", sheet.pivot);
    // Density and pivot are read first so that their errors appear even when the image ends the
    // function here.
    if (!report.Text(json, "", "image", sheet.image, true)) return false;
    if (std::string problem = detail::DataPathProblem(sheet.image); !problem.empty()) {
        report.FieldError("", "image", problem);
        return false;
    }
    sheet.size = images(sheet.image);
    if (!sheet.size.error.empty()) {
        report.FieldError("", "image", sheet.image + " " + sheet.size.error);
        return false;
    }
    return ok;
}

}  // namespace

LoadResult<SpriteSheet> ParseSpriteSheet(std::string_view path, std::string_view text,
                                         const ImageSizeReader& images) {
    LoadResult<SpriteSheet> result;
    JsonReport report(std::string(path), result.errors);
    std::optional<Json> json = report.Parse(text);
    if (!json) return result;
    if (!json->is_object()) {
        report.Error({}, "expected an object with \"image\", \"pixelsPerUnit\" and frames");
        return result;
    }
    report.UnknownKeys(
        *json, "", {"image", "pixelsPerUnit", "pivot", "frameWidth", "frameHeight", "frameCount", "frames"});
    SheetCommon sheet;
    const bool common = ReadCommon(*json, images, report, sheet);
    // `frameCount` alone also counts as a grid; CutGrid then reports the missing frame size.
    const bool grid =
        json->contains("frameWidth") || json->contains("frameHeight") || json->contains("frameCount");
    // Equal means that both forms were given, or neither.
    if (grid == json->contains("frames")) {
        report.Error({},
                     "give either \"frameWidth\" and \"frameHeight\" (a grid) or \"frames\" (rectangles)");
        return result;
    }
    // Tested only now so that a wrong choice of form is reported along with errors in the common
    // settings. Cutting needs a valid image size, so it cannot go on without them.
    if (!common) return result;
    std::vector<AssetRef<Sprite>> frames;
    if (grid) {
        CutGrid(*json, path, sheet, report, frames);
    } else {
        ReadRects((*json)["frames"], path, sheet, report, frames);
    }
    // One bad rectangle among good ones refuses the whole sheet: clips pick frames by number, and
    // a gap would shift the later ones.
    if (!result.errors.empty()) return result;
    auto asset =
        std::make_shared<SpriteSheet>(sheet.image, sheet.size.width, sheet.size.height, std::move(frames));
    asset->SetPath(std::string(path));
    result.asset = std::move(asset);
    return result;
}

LoadResult<SpriteSheet> LoadSpriteSheet(const std::filesystem::path& dataRoot, std::string_view path) {
    LoadResult<SpriteSheet> result;
    std::string text;
    std::string error;
    if (!detail::ReadDataFile(dataRoot, path, text, error)) {
        result.errors.push_back(std::move(error));
        return result;
    }
    // Capturing the root by reference works because the parser calls this before it returns and
    // does not keep it.
    return ParseSpriteSheet(path, text, [&dataRoot](std::string_view image) {
        detail::PngSize png = detail::ReadPngSize(detail::UnderRoot(dataRoot, image));
        return ImageSize{png.width, png.height, png.error};
    });
}

}  // namespace ember
