#pragma once
#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/behaviour.hpp"

namespace ember {

class DataFileKinds;

template <class T>
class TypeBuilder;

/// The credits screen's buttons: each method opens the web page of one credited party in the
/// system's browser. The addresses come from the credits table, menus/credits.json under the data
/// root, read on creation.
class OpenURL final : public Behaviour {
public:
    static void Describe(TypeBuilder<OpenURL>& t);

    /// The table's file, relative to the data root.
    static constexpr std::string_view kCreditsFile = "menus/credits.json";
    /// The method names, in declared order; the table holds one address for each.
    static constexpr std::array<std::string_view, 14> kMethods = {
        "OpenURL_Dorvelin",  "OpenURL_Quillhaven",    "OpenURL_Mirtle",      "OpenURL_Vexabard",
        "OpenURL_TessdotFont", "OpenURL_LaserSound",  "OpenURL_FireballSound", "OpenURL_OtherSounds",
        "OpenURL_Wispgrove", "OpenURL_Gothic",        "OpenURL_Dragon",      "OpenURL_Chibi",
        "OpenURL_Bat",       "OpenURL_Halvenor"};

    /// Reads a credits table: `{"credits": [{"method", "name", "role", "url"}, ...]}`. Returns the
    /// address of each method; every problem (naming the file, the entry and the field) goes to
    /// `errors`, and a bad entry is left out.
    static std::map<std::string, std::string, std::less<>> ReadAddresses(const std::filesystem::path& file,
                                                                          std::vector<std::string>& errors);

    void OpenURL_Dorvelin();
    void OpenURL_Quillhaven();
    void OpenURL_Mirtle();
    void OpenURL_Vexabard();
    void OpenURL_TessdotFont();
    void OpenURL_LaserSound();
    void OpenURL_FireballSound();
    void OpenURL_OtherSounds();
    void OpenURL_Wispgrove();
    void OpenURL_Gothic();
    void OpenURL_Dragon();
    void OpenURL_Chibi();
    void OpenURL_Bat();
    void OpenURL_Halvenor();

    void OnCreate() override;

private:
    /// Opens the address of `method`; one missing from the table is logged.
    void Open(std::string_view method);

    std::string file_;
    std::map<std::string, std::string, std::less<>> addresses_;
};

/// The menus' data file: the credits table, checked as the credits page reads it (every address
/// http or https, every button with one).
void AddMenuFileKinds(DataFileKinds& kinds);

}  // namespace ember
