#include "app/store_commit_system.hpp"

#include "platform/store/store.hpp"

namespace ember {

// A failed commit is logged by the store and retried next frame; the frame goes on.
void StoreCommitSystem::EndFrame() {
    store_.Commit();
}

}  // namespace ember
