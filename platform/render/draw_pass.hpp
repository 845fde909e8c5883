#pragma once
#include "platform/render/draw_list.hpp"
#include "platform/render/draw_list_builder.hpp"

namespace ember {

class RenderBackend;
class World;

/// Draws a frame of the world: the one drawing code of the window and of offscreen pictures.
/// Interpolating bodies are shown at their in-between pose (BodyInterpolation, when the world
/// provides one) and put back before this returns; then the draw list is built for the backend's
/// picture size and the backend draws it with the Display's texture filtering.
class DrawPass final {
public:
    /// `backend` must outlive the pass.
    explicit DrawPass(RenderBackend& backend) : backend_(backend), builder_(backend) {}
    DrawPass(const DrawPass&) = delete;
    DrawPass& operator=(const DrawPass&) = delete;

    /// Draws the world as it stands (call it after World::RunFrame), with the sprites of
    /// `companion` among its own (see DrawListBuilder::Build).
    void Draw(World& world, const World* companion = nullptr);
    /// What the last Draw drew.
    const DrawList& List() const { return list_; }
    const DrawStats& Stats() const { return builder_.Stats(); }

private:
    RenderBackend& backend_;
    DrawListBuilder builder_;
    DrawList list_;
};

}  // namespace ember
