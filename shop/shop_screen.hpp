#pragma once
#include <string_view>
#include <vector>

#include "platform/core/behaviour.hpp"
#include "platform/core/object.hpp"

namespace ember {

class SceneObject;
template <class T>
class TypeBuilder;

/// The shop scene's frame around its panels: one panel (skins, weapons, bonuses) shows at a time,
/// picked by the tabs; Back returns to the level map.
class ShopScreen final : public Behaviour {
public:
    /// The shop's scene, by name; the level map's Shop button opens it.
    static constexpr std::string_view kShopScene = "Shop";
    /// The level map's scene number, where Back goes.
    static constexpr int kLevelMapScene = 1;

    std::vector<Ref<SceneObject>> panels;  ///< the panels, in tab order
    int shownPanel = 0;                    ///< the panel on show

    static void Describe(TypeBuilder<ShopScreen>& t);

    /// Shows panel `index` and hides the others; an index past the list is ignored.
    void ShowPanel(int index);
    /// Back to the level map.
    void Back();

    void OnStart() override;
};

}  // namespace ember
