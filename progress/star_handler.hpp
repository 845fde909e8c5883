#pragma once
#include <vector>

#include "platform/core/behaviour.hpp"
#include "platform/core/object.hpp"

namespace ember {

class SceneObject;
template <class T>
class TypeBuilder;

/// A row of star objects that can show the rating of a set of chest counts. Nothing in the game
/// calls it; the level result lights its own stars.
class StarHandler final : public Behaviour {
public:
    /// The six star objects, in the result dialog's order: lit first to third, unlit first to third.
    std::vector<Ref<SceneObject>> stars;
    int levelIndex = 0;  ///< the level's number in the stored keys

    static void Describe(TypeBuilder<StarHandler>& t);

    /// Switches on the star objects of the rating of `chest1` + `chest2` + `chest3` chests, as the
    /// level result would; stores nothing. Three arguments, so no widget event can call it.
    void starsAcheived(int chest1, int chest2, int chest3);
};

}  // namespace ember
