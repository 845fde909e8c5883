#pragma once
#include "platform/core/behaviour.hpp"

namespace ember {

template <class T>
class TypeBuilder;

/// On the menu music object: keeps it across scene loads while only menu scenes are active,
/// removes a second one a newly loaded menu scene brings, and removes itself in any other scene.
class dontDentroy final : public Behaviour {
public:
    static void Describe(TypeBuilder<dontDentroy>& t);
    void OnCreate() override;
    void OnFrame() override;
};

}  // namespace ember
