#pragma once
#include <vector>

#include "platform/core/asset.hpp"
#include "platform/core/behaviour.hpp"
#include "platform/core/object.hpp"
#include "platform/render/sprite.hpp"

namespace ember {

class Image;
template <class T>
class TypeBuilder;

/// A picture animation for an interface image, counted in rendered frames: each picture stays
/// `spritePerFrame` frames, the first shows after that many.
class ImageAnimation final : public Behaviour {
public:
    static void Describe(TypeBuilder<ImageAnimation>& t);

    std::vector<AssetRef<Sprite>> sprites;
    int spritePerFrame = 6;
    bool loop = true;
    /// Destroys the object right after its last picture (also when looping).
    bool destroyOnEnd = false;
    /// The next picture to show.
    int index = 0;
    /// Frames counted since the last change.
    int frame = 0;
    Ref<Image> image;

    void OnCreate() override;
    void OnFrame() override;
};

}  // namespace ember
