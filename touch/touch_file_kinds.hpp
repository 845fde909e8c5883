#pragma once

namespace ember {

class DataFileKinds;

/// The touch-control layout (save.json). It lives in the user data folder, not among the game's
/// data files, but a copy placed under the data root (a test fixture, a designer's sample) is
/// checked like the game reads it.
void AddTouchFileKinds(DataFileKinds& kinds);

}  // namespace ember
