#pragma once

namespace ember {

class DataFileKinds;

/// Every kind of data file the game reads, each registered by its module: the one list the game
/// takes its asset loaders from and `--check-data` its checkers.
const DataFileKinds& GameFileKinds();

}  // namespace ember
