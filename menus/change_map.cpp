/*
 * Pages through two parallel lists with one shared index. NextMap and previousMap hide the entries
 * at selectedMap, move the index with wrap-around and let ShowPage activate the new pair. Objects
 * are switched only through SetShown, which skips an index outside the list or an empty reference,
 * so lists of unequal length still page.
 */
#include "menus/change_map.hpp"

#include <string>

#include "platform/core/scene_object.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/system/log.hpp"

namespace ember {
namespace {

// A list shorter than the page index simply has nothing to show there.
void SetShown(const std::vector<Ref<SceneObject>>& objects, int index, bool shown) {
    if (index < 0 || index >= static_cast<int>(objects.size())) return;
    if (const Ref<SceneObject>& object = objects[static_cast<std::size_t>(index)]) object->SetActive(shown);
}

}  // namespace

void ChangeMap::Describe(TypeBuilder<ChangeMap>& t) {
    t.Field("maps", &ChangeMap::maps)
        .Field("environments", &ChangeMap::environments)
        .Field("selectedMap", &ChangeMap::selectedMap)
        .Method("NextMap", &ChangeMap::NextMap)
        .Method("previousMap", &ChangeMap::previousMap)
        .Method("test", &ChangeMap::test);
}

void ChangeMap::OnStart() {
    // Only reported, not refused: with 3 pages and 2 backgrounds, the third page appears without
    // one.
    if (maps.size() < 2 || environments.size() != maps.size()) {
        GetWorld().GetLog().Error("ChangeMap \"" + GetObject().Path() + "\": fields maps and environments: " +
                                  "expected two or more pages with one background each, got " +
                                  std::to_string(maps.size()) + " and " +
                                  std::to_string(environments.size()));
    }
    selectedMap = 0;
    // Only the first two entries are set here, so pages from the third on must already be inactive
    // in the level data, or they show together with the first.
    SetShown(maps, 1, false);
    SetShown(maps, 0, true);
    SetShown(environments, 0, true);
    SetShown(environments, 1, false);
}

void ChangeMap::NextMap() {
    if (Pages() == 0) return;  // nothing to page through (and no modulo by zero)
    SetShown(environments, selectedMap, false);
    SetShown(maps, selectedMap, false);
    // With 3 pages, index 2 goes to 3 % 3 = 0. The count comes from maps alone; environments has
    // no say in the wrap.
    selectedMap = (selectedMap + 1) % Pages();
    ShowPage(selectedMap);
}

void ChangeMap::previousMap() {
    if (Pages() == 0) return;
    SetShown(maps, selectedMap, false);
    SetShown(environments, selectedMap, false);
    selectedMap = selectedMap - 1;
    // The remainder of a negative number is negative in C++ (-1 % 3 is -1), so the count is added
    // instead: from page 0 of 3, -1 + 3 = 2.
    if (selectedMap < 0) selectedMap += Pages();
    ShowPage(selectedMap);
}

void ChangeMap::ShowPage(int index) {
    SetShown(maps, index, true);
    SetShown(environments, index, true);
}

void ChangeMap::test() {
    GetWorld().Get<SceneManager>().LoadScene(kMainMenuScene);
}

EMBER_REGISTER_COMPONENT(ChangeMap);

}  // namespace ember
