/*
 * Writes a behaviour's hooks to the journal found in its world, if there is one, and then lets the
 * test react.
 */
#include "tests/unit/core/recorder.hpp"

#include "platform/core/world.hpp"
#include "tests/unit/core/journal.hpp"

namespace ember {

void Recorder::Describe(TypeBuilder<Recorder>& t) {
    t.Field("label", &Recorder::label).Method("Ping", &Recorder::Ping);
}

std::string Recorder::Label() const { return label.empty() ? GetObject().Name() : label; }

void Recorder::Note(std::string_view what) {
    World& world = GetWorld();
    if (Journal* journal = world.Find<Journal>()) {
        journal->Add(world.Clock().FrameCount(), Label() + "." + std::string(what));
    }
    // Comes after the journal entry, so lines caused by the reaction follow the hook's own.
    if (react) react(*this, what);
}

EMBER_REGISTER_COMPONENT(Recorder);

}  // namespace ember
