/*
 * Registers the layout file's name with a checker that runs a file's text through ParseControls
 * and returns what is wrong as lines of text.
 */
#include "touch/touch_file_kinds.hpp"

#include <optional>
#include <string>
#include <vector>

#include "platform/scene/data_file_kinds.hpp"
#include "platform/system/user_data_folder.hpp"
#include "touch/ui_control.hpp"

namespace ember {

void AddTouchFileKinds(DataFileKinds& kinds) {
    kinds.Add({"touch-control layout", std::string(kControlLayoutFile), [](const DataCheckContext&) -> DataFileChecker {
                   return [](const std::filesystem::path& file, const std::string& label) {
                       std::vector<std::string> errors;
                       const std::optional<std::string> text =
                           ReadWholeText(file.parent_path(), file.filename().string());
                       if (!text) return std::vector<std::string>{label + ": cannot be read"};
                       std::vector<UIControl> controls;
                       // ParseControls stops at its first problem, so a file yields at most one
                       // error, and an empty list means it passed. The records themselves are
                       // dropped; only the verdict counts.
                       if (std::optional<DataProblem> problem = ParseControls(*text, label, controls)) {
                           errors.push_back(problem->Text());
                       }
                       return errors;
                   };
               }});
}

}  // namespace ember
