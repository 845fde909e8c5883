/*
 * Turns data problems into single report lines, adding optional parts such as the object path only
 * when they are set.
 */
#include "platform/data/data_problem.hpp"

namespace ember {

std::string DataProblem::Text() const {
    return file + ": " + Detail();
}

std::string DataProblem::Detail() const {
    std::string line;
    if (this->line > 0) {
        line += "parse error at line " + std::to_string(this->line) + ", column " + std::to_string(column) + ": ";
    }
    if (!objectPath.empty()) line += "object \"" + objectPath + "\": ";
    if (!field.empty()) line += "field " + field + ": ";
    line += message;
    if (!place.empty()) line += " (in " + place + ")";
    return line;
}

std::vector<std::string> ProblemLines(const std::vector<DataProblem>& problems) {
    std::vector<std::string> lines;
    lines.reserve(problems.size());
    for (const DataProblem& problem : problems) lines.push_back(problem.Text());
    return lines;
}

}  // namespace ember
