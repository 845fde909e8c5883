#pragma once
#include <cstddef>
#include <vector>

#include "platform/core/behaviour.hpp"
#include "platform/core/object.hpp"

namespace ember {

template <class T>
class TypeBuilder;
class SceneObject;

/// The pages of the level map, each with its background; paging wraps both ways, and every visit
/// starts on the first page.
class ChangeMap final : public Behaviour {
public:
    static void Describe(TypeBuilder<ChangeMap>& t);

    /// The scene test() opens: the main menu.
    static constexpr int kMainMenuScene = 0;

    /// The map pages, each holding the level buttons of one world; two or more.
    std::vector<Ref<SceneObject>> maps;
    /// The background shown with each page: same length and order as maps.
    std::vector<Ref<SceneObject>> environments;
    /// Index of the page shown.
    int selectedMap = 0;

    /// Pages forward; from the last page to the first.
    void NextMap();
    /// Pages back; from the first page to the last.
    void previousMap();
    /// Back to the main menu.
    void test();

    void OnStart() override;

private:
    /// Shows page `index`, then its background.
    void ShowPage(int index);
    int Pages() const { return static_cast<int>(maps.size()); }
};

}  // namespace ember
