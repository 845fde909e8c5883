/*
 * Registers a checker for each shipped language and compares every other table with the English
 * one in both directions. AddLocaleFileKinds supplies a factory that receives the check context
 * and returns the function that runs CheckTable on a file. Problems found while reading a table
 * are passed on as they are, while differences from English carry the warning mark.
 */
#include "platform/locale/locale_file_kinds.hpp"

#include "platform/locale/locales.hpp"
#include "platform/locale/string_table.hpp"
#include "platform/scene/data_check.hpp"
#include "platform/scene/data_file_kinds.hpp"

namespace ember {

namespace {

std::vector<std::string> CheckTable(const DataCheckContext& context, const std::filesystem::path& file,
                                    const std::string& label) {
    std::vector<std::string> problems;
    StringTable table = ReadStringTable(file, label, problems);
    std::filesystem::path englishFile = StringTableFile(context.dataRoot, kLocales[kEnglishLocale].code);
    std::error_code unreadable;  // a missing English table is told when English is checked
    // A table with problems of its own stops here, because entries the reader dropped would be
    // reported again as missing. The equivalent call compares the files rather than the spelling
    // of their paths, so English is never compared with itself. It must stand before the test of
    // unreadable, which it sets.
    if (!problems.empty() || std::filesystem::equivalent(file, englishFile, unreadable) || unreadable) return problems;
    // Named the way this file is named: its folder, then English's file name.
    const std::string ownName = file.filename().string();
    // With label "data/locale/fr.json" and own name "fr.json", the last 7 characters are cut and
    // "en.json" is put on, giving "data/locale/en.json". A label that does not end in the file
    // name gets the full English path instead.
    std::string englishLabel = label.ends_with(ownName) ? label.substr(0, label.size() - ownName.size()) +
                                                              englishFile.filename().string()
                                                        : englishFile.string();
    std::vector<std::string> ignored;  // English's own problems are told when English is checked
    StringTable english = ReadStringTable(englishFile, englishLabel, ignored);
    for (const std::string& id : MissingIds(table, english)) {
        problems.push_back(std::string(kDataWarningMark) + label + ": id \"" + id + "\" is missing; " + englishLabel +
                           " has it, so the English text shows here");
    }
    // The same call with the arguments swapped finds the ids only this table has.
    for (const std::string& id : MissingIds(english, table)) {
        problems.push_back(std::string(kDataWarningMark) + label + ": id \"" + id + "\" is not in " + englishLabel +
                           ", the table every language follows; add it there or remove it here");
    }
    return problems;
}

}  // namespace

void AddLocaleFileKinds(DataFileKinds& kinds) {
    for (const LocaleInfo& locale : kLocales) {
        // French gives "locale/fr.json", the folder and name StringTableFile builds under the data
        // root.
        std::string pattern = std::string(kLocaleFolder) + "/" + std::string(locale.code) + ".json";
        kinds.Add({"string table", pattern, [](const DataCheckContext& context) -> DataFileChecker {
                       // The context is captured by value, so the checker does not depend on the
                       // factory's reference parameter after the factory returns.
                       return [context](const std::filesystem::path& file, const std::string& label) {
                           return CheckTable(context, file, label);
                       };
                   }});
    }
}

}  // namespace ember
