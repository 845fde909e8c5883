/*
 * Fills one table of file kinds by passing it through each module's Add function on the first
 * call, then returns that same table for the rest of the run.
 */
#include "app/game_file_kinds.hpp"

#include "menus/open_url.hpp"
#include "platform/audio/audio_assets.hpp"
#include "platform/input/binding_set.hpp"
#include "platform/locale/locale_file_kinds.hpp"
#include "platform/physics/layer_settings.hpp"
#include "platform/render/render_assets.hpp"
#include "platform/scene/data_file_kinds.hpp"
#include "platform/scene/tiled_data.hpp"
#include "touch/touch_file_kinds.hpp"

namespace ember {

const DataFileKinds& GameFileKinds() {
    // The lambda fills the table while it is still mutable, so it can be const afterwards. A
    // module left out here would get neither its loaders nor its checkers.
    static const DataFileKinds kinds = [] {
        DataFileKinds all;
        AddSceneFileKinds(all);
        AddRenderFileKinds(all);
        AddTiledFileKinds(all);
        AddAudioFileKinds(all);
        AddInputFileKinds(all);
        AddPhysicsFileKinds(all);
        AddLocaleFileKinds(all);
        AddMenuFileKinds(all);
        AddTouchFileKinds(all);
        return all;
    }();
    return kinds;
}

}  // namespace ember
