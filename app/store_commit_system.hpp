#pragma once
#include "platform/core/frame_system.hpp"

namespace ember {

class Store;

/// Commits the frame's store writes at the end of every frame, so they land together or not at all.
/// Added to the world last, after every system that may still write in its own end-of-frame step.
class StoreCommitSystem final : public FrameSystem {
public:
    explicit StoreCommitSystem(Store& store) : store_(store) {}
    void EndFrame() override;

private:
    Store& store_;
};

}  // namespace ember
