#pragma once
#include <string_view>
#include <vector>

#include "platform/core/behaviour.hpp"
#include "platform/core/math.hpp"
#include "platform/core/object.hpp"

namespace ember {

template <class T>
class TypeBuilder;
class SceneObject;
class SelectionArrow;
struct LevelEntry;

/// One page of the level map, filled from the level list when it is first shown: a level button
/// (a copy of `medallion`, named after the level number, standing on the level's stop of the map
/// picture) and an entry in the keyboard column (a copy of `entry`) for each level of the page. A
/// level added to the level list appears here without touching the scene.
class LevelMapPage final : public Behaviour {
public:
    static void Describe(TypeBuilder<LevelMapPage>& t);

    /// The text of a level's name with its number, "Level {0}" (the map's entries, the difficulty
    /// screen's title).
    static constexpr std::string_view kLevelNumberText = "map.level";

    /// The page of the level list this one shows, from 1.
    int page = 0;
    /// The level button copied for each level: LevelSelection, a Button whose PressSelection call
    /// gets the level number, a child "Label" whose "{n}" becomes the number. Kept switched off.
    Ref<SceneObject> medallion;
    /// The column entry copied for each level (its Label "Level {n}"): its PressSelection calls go
    /// to the level's button. Kept switched off; its position is the column's first row.
    Ref<SceneObject> entry;
    /// The column's entries after the levels (the other world, back), moved below them in order.
    std::vector<Ref<SceneObject>> after;
    /// The menu arrow of the column; its entries become the levels' and then `after`.
    Ref<SelectionArrow> arrow;
    /// Shown instead when the page has no levels; may be empty.
    Ref<SceneObject> emptyNote;
    /// The map picture's size on the canvas, in canvas units: the stops are its pixels.
    Vector2 pictureSize{1280, 720};
    /// Canvas units between two rows of the column.
    float rowStep = 52;

    void OnCreate() override;

private:
    SceneObject* AddButton(const LevelEntry& level);
    SceneObject* AddEntry(const LevelEntry& level, SceneObject& button, int row);
};

}  // namespace ember
