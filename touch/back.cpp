/*
 * Keeps the controls screen in step with the saved touch layout. Starting the component makes sure
 * a layout file exists, and UpdateControls later reads that file and places the four controls from
 * it. Records are matched to controls by their position in the list, not by tag, so the order of
 * the file decides which control gets which placement. File access goes through ControlLayoutFile,
 * and controlDataList holds the defaults last prepared or the records last read. The permission
 * request and the return to the menu don't use the layout.
 */
#include "touch/back.hpp"

#include <array>
#include <string>

#include "platform/core/scene_object.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/system/log.hpp"
#include "platform/system/permissions.hpp"
#include "platform/system/platform_identity.hpp"
#include "touch/control_layout_file.hpp"
#include "touch/control_placement.hpp"

namespace ember {

void Back::Describe(TypeBuilder<Back>& t) {
    t.Field("JumpMap", &Back::JumpMap)
        .Field("AttackMap", &Back::AttackMap)
        .Field("CollectMap", &Back::CollectMap)
        .Field("JoyStickMap", &Back::JoyStickMap)
        .Method("CreateConfigurationFile", &Back::CreateConfigurationFile)
        .Method("UpdateControls", &Back::UpdateControls)
        .Method("Request", &Back::Request)
        .Method("back", &Back::back);
}

void Back::OnStart() { CreateConfigurationFile(); }

void Back::CreateConfigurationFile() {
    ControlLayoutFile file(GetWorld());
    // An existing file is left alone even if it can't be parsed, so a player's layout is never
    // replaced by defaults here. Defaults come back only once a read has moved a bad file aside.
    if (file.Exists()) return;
    // Replaced, not appended to: a retry after a failed write must not write the defaults twice.
    controlDataList = DefaultControls();
    std::string error;
    if (!file.Write(controlDataList, false, error)) {
        GetWorld().GetLog().Error("Error al crear el archivo de configuración: " + error);
    }
}

void Back::UpdateControls() {
    ControlLayoutFile file(GetWorld());
    const LayoutRead read = file.Read(controlDataList);
    // Only a missing file is reported here, because Read has already logged an unusable one.
    if (read == LayoutRead::Missing) {
        GetWorld().GetLog().Error(file.Label() + ": the file does not exist; the controls screen \"" +
                                  GetObject().Path() + "\" keeps its placement");
    }
    if (read != LayoutRead::Read) return;
    // This order has to match the record order in the file: record 0 goes to JumpMap and record 3
    // to JoyStickMap.
    const std::array<SceneObject*, 4> controls{JumpMap.Get(), AttackMap.Get(), CollectMap.Get(), JoyStickMap.Get()};
    for (std::size_t i = 0; i < controls.size(); ++i) {
        // With two records, JumpMap and AttackMap are placed, and the method returns at i = 2 with
        // the other two untouched.
        if (i >= controlDataList.size()) return;  // an older, shorter file: place what it has
        if (!controls[i]) continue;
        const UIControl& record = controlDataList[i];
        PlaceControl(*controls[i], {record.newX, record.newY}, {record.newScaleX, record.newScaleY},
                     ControlPosition::Local, file.Label(), record.tag);
    }
}

void Back::Request() {
    const PlatformIdentity* platform = GetWorld().Find<PlatformIdentity>();
    Permissions* permissions = GetWorld().Find<Permissions>();
    // Both services are optional in a world; if either is absent, nothing is requested.
    if (!platform || !permissions || platform->Platform() != RuntimePlatform::Android) return;
    for (const char* permission : {kReadStoragePermission, kWriteStoragePermission}) {
        if (!permissions->IsGranted(permission)) permissions->Request(permission);
    }
}

void Back::back() { GetWorld().Get<SceneManager>().LoadScene(kMainMenuScene); }

EMBER_REGISTER_COMPONENT(Back);

}  // namespace ember
