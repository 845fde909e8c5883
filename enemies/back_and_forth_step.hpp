#pragma once

namespace ember {

/// One frame of a mover going back and forth on one axis between `low` and `high` (the knight's
/// slide, the saw's travel). Heading for an edge it has not yet passed (strictly), `at` moves `step`
/// toward it; the frame that finds it at or past that edge only turns it, so it may overshoot by
/// one step. Returns whether it heads for `high` afterwards.
bool BackAndForthStep(float& at, float step, float low, float high, bool towardHigh);

}  // namespace ember
