#pragma once
#include <string>

#include "platform/core/asset.hpp"
#include "platform/core/component.hpp"
#include "platform/core/math.hpp"
#include "platform/render/sprite.hpp"

namespace ember {

template <class T>
class TypeBuilder;

/// Shows a sprite at its object's transform. An animator on the same object sets `sprite` every
/// frame; drawing is the windowed front's job. Switched off with SetEnabled(false).
class SpriteRenderer final : public Component {
public:
    /// May be empty: nothing is drawn.
    AssetRef<Sprite> sprite;
    /// Tint multiplied into the pixels; white leaves them as they are.
    Color color;
    /// Mirror the picture about its pivot, horizontally or vertically.
    bool flipX = false;
    bool flipY = false;
    /// Drawing order: by sorting layer (the display settings name the layers in order), then by
    /// order within the layer, lowest first.
    std::string sortingLayer = "Default";
    int sortingOrder = 0;

    static void Describe(TypeBuilder<SpriteRenderer>& t);
};

}  // namespace ember
