#pragma once
#include <string>

#include "platform/core/component.hpp"
#include "platform/ui/pointer_receiver.hpp"

namespace ember {

template <class T>
class TypeBuilder;

/// An on-screen button: the button action `action` is held from press to release, through the
/// UiSystem's action hook.
class TouchButton final : public Component, public PointerReceiver {
public:
    static void Describe(TypeBuilder<TouchButton>& t);

    std::string action;

    bool IsHeld() const { return held_; }

    void OnPress(const PointerInfo& info) override;
    void OnRelease(const PointerInfo& info) override;
    void OnDisable() override;

private:
    void Send(bool down);
    bool held_ = false;
};

}  // namespace ember
