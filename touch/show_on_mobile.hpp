#pragma once
#include "platform/core/behaviour.hpp"

namespace ember {

template <class T>
class TypeBuilder;

/// On what exists only on phones (a level's on-screen controls): at start, the object stays active
/// on a mobile platform and switches itself off everywhere else.
class ShowOnMobile final : public Behaviour {
public:
    static void Describe(TypeBuilder<ShowOnMobile>& t);

    void OnStart() override;
};

}  // namespace ember
