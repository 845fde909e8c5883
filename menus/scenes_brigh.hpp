#pragma once
#include "platform/core/behaviour.hpp"
#include "platform/core/object.hpp"

namespace ember {

template <class T>
class TypeBuilder;
class Image;

/// The brightness overlay of a scene other than the settings screen, set once on start from the
/// stored brightness: black at 0.5 - value below neutral, white at value - 0.5 above it; at exactly
/// 0.5 the overlay keeps the level data's colour.
class scenesBrigh final : public Behaviour {
public:
    static void Describe(TypeBuilder<scenesBrigh>& t);

    /// The main menu's scene number: where Menu() goes.
    static constexpr int kMainMenuScene = 0;

    Ref<Image> panelBrillo;
    float value = 0;
    float valorBlack = 0;
    float valorWhite = 0;

    void Menu();

    void OnStart() override;
};

}  // namespace ember
