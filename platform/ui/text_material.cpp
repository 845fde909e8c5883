/*
 * Keeps named colours and floats in two separate lists of pairs, searched from the front by exact
 * name. Setters go through SetNamed, which overwrites an existing entry, so a name occurs at most
 * once in each list, though both lists may hold the same name.
 */
#include "platform/ui/text_material.hpp"

#include <algorithm>

namespace ember {

namespace {

template <class V>
auto FindNamed(std::vector<std::pair<std::string, V>>& list, std::string_view name) {
    return std::find_if(list.begin(), list.end(), [&](const auto& entry) { return entry.first == name; });
}
template <class V>
auto FindNamed(const std::vector<std::pair<std::string, V>>& list, std::string_view name) {
    return std::find_if(list.begin(), list.end(), [&](const auto& entry) { return entry.first == name; });
}
// The name is copied into a string of the list's own, so the caller's text need not outlive the
// call.
template <class V>
void SetNamed(std::vector<std::pair<std::string, V>>& list, std::string_view name, const V& value) {
    auto it = FindNamed(list, name);
    if (it != list.end()) {
        it->second = value;
    } else {
        list.emplace_back(std::string(name), value);
    }
}

}  // namespace

void TextMaterial::SetColor(std::string_view name, const Color& value) { SetNamed(colors_, name, value); }

void TextMaterial::SetFloat(std::string_view name, float value) { SetNamed(floats_, name, value); }

// The fallback is returned without being stored, so HasColor still answers false afterwards.
Color TextMaterial::GetColor(std::string_view name, const Color& fallback) const {
    auto it = FindNamed(colors_, name);
    return it != colors_.end() ? it->second : fallback;
}

float TextMaterial::GetFloat(std::string_view name, float fallback) const {
    auto it = FindNamed(floats_, name);
    return it != floats_.end() ? it->second : fallback;
}

bool TextMaterial::HasColor(std::string_view name) const { return FindNamed(colors_, name) != colors_.end(); }

bool TextMaterial::HasFloat(std::string_view name) const { return FindNamed(floats_, name) != floats_.end(); }

}  // namespace ember
