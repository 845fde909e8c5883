#pragma once
#include <vector>

#include "platform/core/behaviour.hpp"
#include "platform/core/object.hpp"
#include "platform/render/display.hpp"
#include "platform/ui/callback_list.hpp"

namespace ember {

template <class T>
class TypeBuilder;
class Dropdown;
class Toggle;

/// The full-screen toggle and the resolution list ("1280 x 720 60", the screen's modes in the
/// platform's order). The list shows the stored entry; a choice stores it and resizes at the
/// current full-screen state (the mode's refresh rate is not applied).
class FullScreen final : public Behaviour {
public:
    static void Describe(TypeBuilder<FullScreen>& t);

    Ref<Toggle> toggle;
    Ref<Dropdown> resolutionsDropDown;
    /// The screen's modes, read when the list is built (runtime state, not level data).
    std::vector<DisplayMode> resolutions;

    /// Called on the toggle's change (FullScreen listens on start).
    void onFullScreen(bool fullScreen);
    /// Rebuilds the list from the screen's modes and shows the stored entry.
    void checkResolution();
    /// Called on the list's change (FullScreen listens on start); an index that is not one of the modes changes nothing.
    void changeResolution(int resolutionIndex);

    void OnStart() override;
    void OnDestroy() override;

private:
    CallbackId toggleListener_ = 0;
    CallbackId listListener_ = 0;
};

}  // namespace ember
