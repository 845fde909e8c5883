#pragma once
#include <vector>

#include "platform/core/behaviour.hpp"
#include "platform/core/object.hpp"
#include "touch/ui_control.hpp"

namespace ember {

template <class T>
class TypeBuilder;
class SceneObject;

/// The controls screen: writes the default layout file the first time it opens, shows the saved
/// layout on its four controls, asks a phone for storage access, and leads back to the main menu.
class Back final : public Behaviour {
public:
    static void Describe(TypeBuilder<Back>& t);

    /// The scene back() opens: the main menu.
    static constexpr int kMainMenuScene = 0;
    static constexpr const char* kReadStoragePermission = "android.permission.READ_EXTERNAL_STORAGE";
    static constexpr const char* kWriteStoragePermission = "android.permission.WRITE_EXTERNAL_STORAGE";

    /// The layout last read or written (runtime state: every operation reads the file anew).
    std::vector<UIControl> controlDataList;
    /// The four controls shown on this screen, placed by record position 0 to 3.
    Ref<SceneObject> JumpMap;
    Ref<SceneObject> AttackMap;
    Ref<SceneObject> CollectMap;
    Ref<SceneObject> JoyStickMap;

    /// Writes the default layout, compact, when there is no file yet.
    void CreateConfigurationFile();
    /// Places the four controls from the file, as local positions.
    void UpdateControls();
    /// On Android, asks for storage read and then write access when not granted.
    void Request();
    void back();

    void OnStart() override;
};

}  // namespace ember
