/*
 * Opens web pages for the credits buttons by looking up an address under the name of the pressed
 * method. The table is read once on creation; after that each handler passes its own name to Open,
 * which finds the address and hands it to the browser service or the system. ReadAddresses also
 * serves the data-file check registered at the end, so the check and the running screen apply the
 * same rules. Problems are gathered as texts and do not stop the reading of the other entries.
 */
#include "menus/open_url.hpp"

#include <algorithm>
#include <optional>

#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/data/json_document.hpp"
#include "platform/scene/asset_library.hpp"
#include "platform/scene/data_file_kinds.hpp"
#include "platform/system/log.hpp"
#include "platform/system/web_address.hpp"

namespace ember {

namespace {

using Json = SortedJsonDocument;
using Addresses = std::map<std::string, std::string, std::less<>>;

bool KnownMethod(std::string_view name) {
    return std::find(OpenURL::kMethods.begin(), OpenURL::kMethods.end(), name) != OpenURL::kMethods.end();
}

/// The string field `key` of an entry, or "" with an error naming it.
std::string TextField(const Json& entry, const char* key, const std::string& where, std::vector<std::string>& errors) {
    auto found = entry.find(key);
    if (found == entry.end()) {
        errors.push_back(where + ": field " + key + ": missing");
        return {};
    }
    // A value of another type and an empty string are reported alike, with the value as it stands
    // in the file. The empty result tells the caller that the error is already listed.
    if (!found->is_string() || found->get_ref<const std::string&>().empty()) {
        errors.push_back(where + ": field " + key + ": expected a non-empty string, got " + found->dump());
        return {};
    }
    return found->get<std::string>();
}

void ReadEntry(const Json& entry, const std::string& where, Addresses& addresses, std::vector<std::string>& errors) {
    if (!entry.is_object()) {
        errors.push_back(where + ": expected an object, got " + entry.dump());
        return;
    }
    // The list may already hold errors from earlier entries, so this entry is judged by whether
    // the count grows from here.
    std::size_t before = errors.size();
    std::string method = TextField(entry, "method", where, errors);
    std::string url = TextField(entry, "url", where, errors);
    // Name and role are checked for presence only; their values are not kept.
    TextField(entry, "name", where, errors);
    TextField(entry, "role", where, errors);
    // An empty method or url was reported when it was read, so these tests skip it rather than add
    // a second error.
    if (!method.empty() && !KnownMethod(method)) errors.push_back(where + ": field method: no button is called \"" + method + "\"");
    if (!url.empty() && !IsWebAddress(url)) errors.push_back(where + ": field url: \"" + url + "\" is not an http or https address");
    // Only accepted entries are in the map, so the first good entry for a method wins and a later
    // one is reported and left out.
    if (!method.empty() && addresses.count(method)) errors.push_back(where + ": field method: \"" + method + "\" is listed twice");
    if (errors.size() == before) addresses.emplace(method, url);
}

std::optional<Json> ParseFile(const std::filesystem::path& file, std::vector<std::string>& errors) {
    std::error_code missing;
    // The overload with an error code returns false for an unreachable path instead of throwing.
    if (!std::filesystem::is_regular_file(file, missing)) {
        errors.push_back(file.string() + ": cannot be read");
        return std::nullopt;
    }
    std::vector<DataProblem> problems;
    // Problems are copied to `errors` whether or not a document comes back; the caller goes by the
    // optional alone.
    std::optional<Json> root = ReadJsonDocument<Json>(file, file.string(), problems);
    for (DataProblem& problem : problems) errors.push_back(problem.Text());
    return root;
}

}  // namespace

Addresses OpenURL::ReadAddresses(const std::filesystem::path& file, std::vector<std::string>& errors) {
    Addresses addresses;
    std::optional<Json> root = ParseFile(file, errors);
    if (!root) return addresses;
    auto credits = root->is_object() ? root->find("credits") : root->end();
    // The order of the tests matters: `credits` may be the end iterator and must not be
    // dereferenced until the second test has ruled that out.
    if (!root->is_object() || credits == root->end() || !credits->is_array()) {
        errors.push_back(file.string() + ": expected {\"credits\": [...]}");
        return addresses;
    }
    for (std::size_t i = 0; i < credits->size(); ++i) {
        // The index in the messages counts from 0, so the third entry is named credits[2].
        ReadEntry((*credits)[i], file.string() + ": credits[" + std::to_string(i) + "]", addresses, errors);
    }
    // Runs after all entries are read. A method whose only entry was rejected is therefore
    // reported here too, besides the error for the entry itself.
    for (std::string_view method : kMethods) {
        if (!addresses.count(method)) errors.push_back(file.string() + ": no address for " + std::string(method));
    }
    return addresses;
}

void OpenURL::Describe(TypeBuilder<OpenURL>& t) {
    // The name given here, the one its handler passes to Open and the one in kMethods have to
    // agree, along with the table's "method" field. A new button needs all of them.
    t.Method("OpenURL_Dorvelin", &OpenURL::OpenURL_Dorvelin)
        .Method("OpenURL_Quillhaven", &OpenURL::OpenURL_Quillhaven)
        .Method("OpenURL_Mirtle", &OpenURL::OpenURL_Mirtle)
        .Method("OpenURL_Vexabard", &OpenURL::OpenURL_Vexabard)
        .Method("OpenURL_TessdotFont", &OpenURL::OpenURL_TessdotFont)
        .Method("OpenURL_LaserSound", &OpenURL::OpenURL_LaserSound)
        .Method("OpenURL_FireballSound", &OpenURL::OpenURL_FireballSound)
        .Method("OpenURL_OtherSounds", &OpenURL::OpenURL_OtherSounds)
        .Method("OpenURL_Wispgrove", &OpenURL::OpenURL_Wispgrove)
        .Method("OpenURL_Gothic", &OpenURL::OpenURL_Gothic)
        .Method("OpenURL_Dragon", &OpenURL::OpenURL_Dragon)
        .Method("OpenURL_Chibi", &OpenURL::OpenURL_Chibi)
        .Method("OpenURL_Bat", &OpenURL::OpenURL_Bat)
        .Method("OpenURL_Halvenor", &OpenURL::OpenURL_Halvenor);
}

void OpenURL::OnCreate() {
    const AssetLibrary* assets = GetWorld().Find<AssetLibrary>();
    // Without an asset library the path is relative to the working directory.
    std::filesystem::path file = (assets ? assets->DataRoot() : std::filesystem::path()) / kCreditsFile;
    file_ = file.string();
    std::vector<std::string> errors;
    // Good entries are kept even when others fail, so a bad entry costs only its own button.
    addresses_ = ReadAddresses(file, errors);
    for (const std::string& error : errors) GetWorld().GetLog().Error(error);
}

void OpenURL::Open(std::string_view method) {
    // The map's transparent comparison lets the string_view be looked up without building a
    // string.
    auto found = addresses_.find(method);
    if (found == addresses_.end()) {
        GetWorld().GetLog().Error(file_ + ": no address for " + std::string(method));
        return;
    }
    // The service knows whether this run has a browser; without it, ask the system directly.
    if (WebAddress* web = GetWorld().Find<WebAddress>()) {
        web->Open(found->second);
    } else {
        OpenWebAddress(found->second, GetWorld().GetLog());
    }
}

// Each handler repeats its own name as the key; a misspelt one compiles but only logs an error
// when pressed.
void OpenURL::OpenURL_Dorvelin() { Open("OpenURL_Dorvelin"); }
void OpenURL::OpenURL_Quillhaven() { Open("OpenURL_Quillhaven"); }
void OpenURL::OpenURL_Mirtle() { Open("OpenURL_Mirtle"); }
void OpenURL::OpenURL_Vexabard() { Open("OpenURL_Vexabard"); }
void OpenURL::OpenURL_TessdotFont() { Open("OpenURL_TessdotFont"); }
void OpenURL::OpenURL_LaserSound() { Open("OpenURL_LaserSound"); }
void OpenURL::OpenURL_FireballSound() { Open("OpenURL_FireballSound"); }
void OpenURL::OpenURL_OtherSounds() { Open("OpenURL_OtherSounds"); }
void OpenURL::OpenURL_Wispgrove() { Open("OpenURL_Wispgrove"); }
void OpenURL::OpenURL_Gothic() { Open("OpenURL_Gothic"); }
void OpenURL::OpenURL_Dragon() { Open("OpenURL_Dragon"); }
void OpenURL::OpenURL_Chibi() { Open("OpenURL_Chibi"); }
void OpenURL::OpenURL_Bat() { Open("OpenURL_Bat"); }
void OpenURL::OpenURL_Halvenor() { Open("OpenURL_Halvenor"); }

EMBER_REGISTER_COMPONENT(OpenURL);

void AddMenuFileKinds(DataFileKinds& kinds) {
    // The outer function takes the check's context, which is not needed here, and returns the
    // checker that runs on the file.
    kinds.Add({"credits", std::string(OpenURL::kCreditsFile), [](const DataCheckContext&) -> DataFileChecker {
                   return [](const std::filesystem::path& file, const std::string&) {
                       std::vector<std::string> errors;
                       // The addresses are dropped; only the errors matter to the check.
                       OpenURL::ReadAddresses(file, errors);
                       return errors;
                   };
               }});
}

}  // namespace ember
