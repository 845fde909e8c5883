#pragma once
#include "platform/physics/collider.hpp"

namespace ember {

/// A box collider: `size` world units before the object's scale, centred on `offset`.
class BoxCollider2D final : public Collider {
public:
    Vector2 size{1, 1};  ///< Width and height before scale; each above 0 and at most 10000.

    Vector2 ShapeSize() const override { return size; }
    const char* SizeFieldName() const override { return "BoxCollider2D.size"; }
    static void Describe(TypeBuilder<BoxCollider2D>& t);
};

}  // namespace ember
