/*
 * Ties a full-screen toggle and a resolution list to the display and the store. OnStart shows the
 * current state first and adds its listeners last; from then on onFullScreen and changeResolution
 * apply and store what the player picks. The vector of modes is the link between list and display:
 * an entry's index in the list is its index there, so both are filled together in checkResolution.
 */
#include "menus/full_screen.hpp"

#include <string>

#include "platform/core/scene_object.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/store/store.hpp"
#include "platform/system/log.hpp"
#include "platform/ui/dropdown.hpp"
#include "platform/ui/toggle.hpp"
#include "save/store_keys.hpp"

namespace ember {

void FullScreen::Describe(TypeBuilder<FullScreen>& t) {
    t.Field("toggle", &FullScreen::toggle)
        .Field("resolutionsDropDown", &FullScreen::resolutionsDropDown)
        .Method("onFullScreen", &FullScreen::onFullScreen)
        .Method("checkResolution", &FullScreen::checkResolution)
        .Method("changeResolution", &FullScreen::changeResolution);
}
EMBER_REGISTER_COMPONENT(FullScreen);

void FullScreen::OnStart() {
    if (toggle) toggle->SetIsOnSilently(GetWorld().Get<Display>().FullScreen());
    checkResolution();
    // Listening from here on: showing the current state above is not a choice. (A scene file's
    // binding always names its own argument, and these calls need the widget's value.)
    if (toggle) toggleListener_ = toggle->onChange.Add([this](bool on) { onFullScreen(on); });
    if (resolutionsDropDown) {
        listListener_ = resolutionsDropDown->onChange.Add([this](int index) { changeResolution(index); });
    }
}

void FullScreen::OnDestroy() {
    // An id of 0 means OnStart added no listener. The callbacks captured this object, so they have
    // to go before it does.
    if (toggle && toggleListener_) toggle->onChange.Remove(toggleListener_);
    if (resolutionsDropDown && listListener_) resolutionsDropDown->onChange.Remove(listListener_);
}

void FullScreen::checkResolution() {
    const Display& display = GetWorld().Get<Display>();
    // Read even when no list is set, because changeResolution looks its index up here.
    resolutions = display.Modes();
    if (!resolutionsDropDown) return;
    resolutionsDropDown->ClearOptions();
    const DisplayMode current = display.CurrentResolution();
    int detected = 0;
    std::vector<std::string> options;
    for (std::size_t i = 0; i < resolutions.size(); ++i) {
        const DisplayMode& mode = resolutions[i];
        options.push_back(std::to_string(mode.width) + " x " + std::to_string(mode.height) + " " +
                          std::to_string(mode.refreshRate));
        // Only the size is compared and the loop runs on, so with the same size at 60 and at 144
        // the later entry wins. In a window nothing matches and the entry stays 0.
        if (display.FullScreen() && mode.width == current.width && mode.height == current.height) {
            detected = static_cast<int>(i);
        }
    }
    resolutionsDropDown->AddOptions(options);
    resolutionsDropDown->SetValueSilently(detected);
    resolutionsDropDown->RefreshCaption();
    // Shown, not applied: the stored entry is what the player chose last; the list holds it to its
    // own range.
    resolutionsDropDown->SetValueSilently(GetWorld().Get<Store>().GetInt(keys::kResolutionNumber,
                                                                          defaults::kResolutionNumber));
}

void FullScreen::onFullScreen(bool fullScreen) {
    GetWorld().Get<Display>().SetFullScreen(fullScreen);
    // Kept beside the resolution, so the next start opens the way the player left it.
    GetWorld().Get<Store>().SetInt(keys::kFullScreen, fullScreen ? 1 : 0);
}

void FullScreen::changeResolution(int resolutionIndex) {
    // The number stored is the list's own value, not the argument. Without a list nothing is
    // stored, but the resize below still happens.
    if (resolutionsDropDown) {
        GetWorld().Get<Store>().SetInt(keys::kResolutionNumber, resolutionsDropDown->Value());
    }
    // With 5 modes the indices 0 to 4 pass. The check comes before the cast to an unsigned index,
    // which would turn -1 into a huge one.
    if (resolutionIndex < 0 || resolutionIndex >= static_cast<int>(resolutions.size())) {
        GetWorld().GetLog().Warning("FullScreen \"" + GetObject().Path() + "\": changeResolution(" +
                                    std::to_string(resolutionIndex) + "): the screen lists " +
                                    std::to_string(resolutions.size()) + " resolutions; nothing changes");
        return;
    }
    Display& display = GetWorld().Get<Display>();
    const DisplayMode& mode = resolutions[static_cast<std::size_t>(resolutionIndex)];
    display.SetResolution(mode.width, mode.height, display.FullScreen());
}

}  // namespace ember
