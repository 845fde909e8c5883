#pragma once
#include <string>
#include <vector>

namespace ember {

/// One thing wrong with a data file, as loaders and `--check-data` report it. Only `file` and
/// `message` are always set; the rest narrow down where, when it is known.
struct DataProblem {
    std::string file;        ///< as messages name it ("data/scenes/1Game.scene.json")
    int line = 0;            ///< 1-based; 0 when the problem is not at one place in the text
    int column = 0;          ///< 1-based, beside `line`
    std::string objectPath;  ///< the object the problem is in ("Level/Enemies/Knight_1")
    std::string field;       ///< "Component.field" or the key, when one is to blame
    std::string message;     ///< what is wrong and, where it helps, what to do
    std::string place;       ///< where in the file's tree ("objects[0].components[1]"), for syntax problems

    /// The problem as one line: `file: [parse error at line L, column C: ]
    /// [object "path": ][field F: ]message[ (in place)]`.
    std::string Text() const;
    /// The same without the file: what follows "file: ".
    std::string Detail() const;
};

/// Every problem of `problems` as its line.
std::vector<std::string> ProblemLines(const std::vector<DataProblem>& problems);

}  // namespace ember
