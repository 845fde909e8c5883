/*
 * Steps an interface image through a list of sprites, counting calls of OnFrame and not time. The
 * image is looked up once on the same object; a missing one only skips the drawing, while the
 * count goes on.
 */
#include "menus/image_animation.hpp"

#include "platform/core/scene_object.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/ui/image.hpp"

namespace ember {

void ImageAnimation::Describe(TypeBuilder<ImageAnimation>& t) {
    t.Field("sprites", &ImageAnimation::sprites)
        .Field("spritePerFrame", &ImageAnimation::spritePerFrame)
        .Field("loop", &ImageAnimation::loop)
        .Field("destroyOnEnd", &ImageAnimation::destroyOnEnd)
        .Field("index", &ImageAnimation::index)
        .Field("frame", &ImageAnimation::frame)
        .Field("image", &ImageAnimation::image);
}

void ImageAnimation::OnCreate() {
    image = GetObject().GetComponent<Image>();
}

void ImageAnimation::OnFrame() {
    const int count = static_cast<int>(sprites.size());
    // A run that does not loop rests with the index one past the last sprite.
    if (!loop && index == count) return;
    // With 6 frames per sprite and three sprites, pictures change on calls 6, 12 and 18; when
    // looping, call 24 shows the first again.
    if (++frame < spritePerFrame) return;
    // An empty list has no picture to show; the count above still runs, as it would with one.
    if (index >= 0 && index < count) {
        if (Image* shown = image.Get()) shown->sprite = sprites[static_cast<std::size_t>(index)];
    }
    frame = 0;
    ++index;
    if (index < count) return;
    if (loop) index = 0;
    if (destroyOnEnd) GetWorld().Destroy(GetObject());
}

EMBER_REGISTER_COMPONENT(ImageAnimation);

}  // namespace ember
