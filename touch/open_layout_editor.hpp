#pragma once
#include <string>

#include "platform/core/behaviour.hpp"

namespace ember {

template <class T>
class TypeBuilder;

/// Behind the phone controls page's "Customise" button: opens the layout editor's scene.
class OpenLayoutEditor final : public Behaviour {
public:
    static void Describe(TypeBuilder<OpenLayoutEditor>& t);

    static constexpr const char* kEditorScene = "TouchLayout";
    /// The scene Open loads, by name.
    std::string scene = kEditorScene;

    void Open();
};

}  // namespace ember
