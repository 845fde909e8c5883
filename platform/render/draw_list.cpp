#include "platform/render/draw_list.hpp"

#include <algorithm>
#include <cmath>

namespace ember {

namespace {
std::uint8_t Channel(float value) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}
}  // namespace

DrawColor ToDrawColor(const Color& color) {
    return {Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
}

void DrawList::Reset() {
    vertices_.clear();
    indices_.clear();
    commands_.clear();
}

void DrawList::AddClear(const Color& color) {
    DrawCommand command;
    command.kind = DrawCommand::Kind::Clear;
    command.clearColor = color;
    command.firstIndex = static_cast<int>(indices_.size());
    commands_.push_back(command);
}

void DrawList::AddQuad(TextureId texture, const DrawVertex (&corners)[4]) {
    const int base = static_cast<int>(vertices_.size());
    vertices_.insert(vertices_.end(), corners, corners + 4);
    // Split along the 1-3 diagonal: SDL's software renderer sees a pair of triangles in this order
    // as a rectangle and copies it whole, many times faster than filling two triangles.
    for (int offset : {0, 1, 3, 1, 2, 3}) indices_.push_back(base + offset);
    Extend(texture, 6);
}

void DrawList::AddTriangles(TextureId texture, std::span<const DrawVertex> vertices, std::span<const int> indices) {
    const int base = static_cast<int>(vertices_.size());
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    for (int index : indices) indices_.push_back(base + index);
    Extend(texture, static_cast<int>(indices.size()));
}

// Consecutive triangles of one texture become one command: one backend call per run.
void DrawList::Extend(TextureId texture, int indexCount) {
    if (!commands_.empty()) {
        DrawCommand& last = commands_.back();
        if (last.kind == DrawCommand::Kind::Triangles && last.texture == texture) {
            last.indexCount += indexCount;
            return;
        }
    }
    DrawCommand command;
    command.texture = texture;
    command.firstIndex = static_cast<int>(indices_.size()) - indexCount;
    command.indexCount = indexCount;
    commands_.push_back(command);
}

}  // namespace ember
