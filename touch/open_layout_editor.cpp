/*
 * Loads the scene named in its scene field when Open is called, which leads the player into the
 * layout editor.
 */
#include "touch/open_layout_editor.hpp"

#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/scene/scene_manager.hpp"

namespace ember {

void OpenLayoutEditor::Describe(TypeBuilder<OpenLayoutEditor>& t) {
    t.Field("scene", &OpenLayoutEditor::scene).Method("Open", &OpenLayoutEditor::Open);
}

void OpenLayoutEditor::Open() { GetWorld().Get<SceneManager>().LoadScene(scene); }

EMBER_REGISTER_COMPONENT(OpenLayoutEditor);

}  // namespace ember
