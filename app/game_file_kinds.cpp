#include "app/game_file_kinds.hpp"

#include <cstdio>
#include <map>
#include <memory>

#include "menus/open_url.hpp"
#include "platform/audio/audio_assets.hpp"
#include "platform/input/binding_set.hpp"
#include "platform/locale/locale_file_kinds.hpp"
#include "platform/physics/layer_settings.hpp"
#include "platform/render/font_coverage.hpp"
#include "platform/render/render_assets.hpp"
#include "platform/scene/data_file_kinds.hpp"
#include "platform/scene/tiled_data.hpp"
#include "platform/ui/unifont_metrics.hpp"
#include "platform/ui/utf8.hpp"
#include "touch/touch_file_kinds.hpp"

namespace ember {

namespace {

// The characters of a text that take ink but have no glyph in the game's fonts, as "U+1F409 🐉".
std::string UndrawnInGameFont(const std::filesystem::path& dataRoot, std::string_view text) {
    static std::map<std::filesystem::path, std::unique_ptr<FontCoverage>> coverages;
    std::unique_ptr<FontCoverage>& coverage = coverages[dataRoot];
    if (!coverage) coverage = std::make_unique<FontCoverage>(dataRoot);
    if (coverage->Files().empty()) return "any character: no GNU Unifont was found (package fonts-unifont)";
    static const UnifontMetrics metrics;
    std::string missing;
    for (char32_t c : DecodeUtf8(text)) {
        if (!metrics.Draws(c) || coverage->Draws(c)) continue;
        char code[16];
        std::snprintf(code, sizeof code, "U+%04X ", static_cast<unsigned>(c));
        if (!missing.empty()) missing += ", ";
        missing += code;
        AppendUtf8(c, missing);
    }
    return missing;
}

}  // namespace

const DataFileKinds& GameFileKinds() {
    static const DataFileKinds kinds = [] {
        DataFileKinds all;
        AddSceneFileKinds(all);
        AddRenderFileKinds(all);
        AddTiledFileKinds(all);
        AddAudioFileKinds(all);
        AddInputFileKinds(all);
        AddPhysicsFileKinds(all);
        AddLocaleFileKinds(all, &UndrawnInGameFont);
        AddMenuFileKinds(all);
        AddTouchFileKinds(all);
        return all;
    }();
    return kinds;
}

}  // namespace ember
