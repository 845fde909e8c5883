#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "platform/core/math.hpp"

namespace ember {

/// Names a texture of a render backend; 0 is none (the vertices' colour alone).
using TextureId = std::uint32_t;

/// A colour of 8-bit channels, as the vertices carry it.
struct DrawColor {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    friend bool operator==(const DrawColor&, const DrawColor&) = default;
};

/// `color` with its channels clamped to 0..1 and rounded to 8 bits.
DrawColor ToDrawColor(const Color& color);

/// One corner of a triangle: position in the picture's pixels (origin top-left, y down), colour,
/// and the texture point in fractions of the texture (0..1, v down).
struct DrawVertex {
    Vector2 position{0, 0};
    DrawColor color;
    Vector2 uv{0, 0};
};

/// A run of triangles with one texture, or a fill of the whole picture.
struct DrawCommand {
    enum class Kind { Clear, Triangles };
    Kind kind = Kind::Triangles;
    Color clearColor;      ///< Clear
    TextureId texture = 0;  ///< Triangles
    int firstIndex = 0;
    int indexCount = 0;
};

/// One frame's drawing, back to front, in the picture's pixels: what a RenderBackend draws. Built
/// anew each frame; Reset keeps the storage, so a steady frame allocates nothing.
class DrawList final {
public:
    void Reset();
    /// Fills the whole picture with `color` (what follows draws over it).
    void AddClear(const Color& color);
    /// A quad from its four corners in order around it (two triangles, 0-1-3 and 1-2-3).
    void AddQuad(TextureId texture, const DrawVertex (&corners)[4]);
    /// Triangles: `indices` (three per triangle) point into `vertices`.
    void AddTriangles(TextureId texture, std::span<const DrawVertex> vertices, std::span<const int> indices);

    const std::vector<DrawVertex>& Vertices() const { return vertices_; }
    const std::vector<int>& Indices() const { return indices_; }
    const std::vector<DrawCommand>& Commands() const { return commands_; }
    /// Triangles in the list.
    int TriangleCount() const { return static_cast<int>(indices_.size() / 3); }

private:
    void Extend(TextureId texture, int indexCount);

    std::vector<DrawVertex> vertices_;
    std::vector<int> indices_;
    std::vector<DrawCommand> commands_;
};

}  // namespace ember
