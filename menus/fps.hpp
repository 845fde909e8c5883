#pragma once
#include "platform/core/behaviour.hpp"
#include "platform/core/object.hpp"
#include "platform/ui/callback_list.hpp"

namespace ember {

template <class T>
class TypeBuilder;
class Dropdown;

/// The frame-rate list: "30 FPS" to "120 FPS". The stored rate is the target from the screen's
/// start; a stored rate not in the list still applies and shows as "60 FPS".
class FPS final : public Behaviour {
public:
    static void Describe(TypeBuilder<FPS>& t);

    Ref<Dropdown> fpsDropdown;
    int FPSValue = 0;  ///< the stored rate read on start

    /// A choice of the list: its rate is stored and becomes the target.
    void OnFPSChanged(int index);

    void OnStart() override;
    void OnDestroy() override;

private:
    CallbackId listener_ = 0;
};

}  // namespace ember
