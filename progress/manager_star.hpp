#pragma once
#include "platform/core/behaviour.hpp"
#include "platform/core/object.hpp"

namespace ember {

class TextLabel;
template <class T>
class TypeBuilder;

/// The level map's star total: the best ratings of all levels out of three each, every frame.
class ManagerStar final : public Behaviour {
public:
    Ref<TextLabel> starsText;  ///< "17/39"

    static void Describe(TypeBuilder<ManagerStar>& t);
    void OnFrame() override;

    /// Shows the sum of the stored best ratings of levels 1 to 13, "/", and 39.
    void UpdateStarsUI();
};

}  // namespace ember
