#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/behaviour.hpp"
#include "platform/core/object.hpp"

namespace ember {

template <class T>
class TypeBuilder;
class Dropdown;

/// Gives a drop-down's entries in the player's language: one text id per entry, filled again
/// whenever the language changes. The chosen entry stays and nobody is told.
class LocalizedOptions final : public Behaviour {
public:
    static void Describe(TypeBuilder<LocalizedOptions>& t);

    Ref<Dropdown> dropdown;
    std::vector<std::string> textIds;

    void OnStart() override;
    void OnFrame() override;

private:
    void Fill();
    std::uint64_t shownVersion_ = 0;
    bool filled_ = false;
};

}  // namespace ember
