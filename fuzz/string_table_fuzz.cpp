// A language's string table (data/locale/<code>.json): ReadStringTable reads only files, so each
// input is written to one first. Every text it keeps is then formatted and cut in UTF-16 units as
// the menus and the story do, which must hold for any text a table can give.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_data_root.hpp"
#include "platform/locale/string_table.hpp"
#include "platform/ui/utf16.hpp"
#include "platform/ui/utf8.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ember;
    static const fuzz::FuzzDataRoot root("string_table");
    std::filesystem::path file =
        root.Write("locale/en.json", std::string_view(reinterpret_cast<const char*>(data), size));
    std::vector<std::string> errors;
    const StringTable table = ReadStringTable(file, "data/locale/en.json", errors);
    for (const auto& [id, text] : table) {
        if (!IsTextId(id)) std::abort();
        FormatText(text, {"1", "{0}", ""});
        // The whole text in units is the whole text; a cut never grows past it.
        std::string whole;
        for (char32_t c : DecodeUtf8(text)) AppendUtf8(c, whole);
        const std::size_t units = Utf16Length(text);
        if (Utf16Prefix(text, units) != whole) std::abort();
        if (units > 0 && Utf16Prefix(text, units - 1).size() >= whole.size()) std::abort();
    }
    return 0;
}
