#pragma once
#include <algorithm>
#include <cstddef>
#include <vector>

namespace ember::detail {

/// The components a frame system drives. Members may join or leave while it visits them (a
/// callback switching objects on or off): leavers are skipped at once, joiners wait for the
/// next visit. No allocation in steady state.
template <class T>
class MemberList final {
public:
    void Add(T& member) { members_.push_back(&member); }
    void Remove(T& member) {
        auto it = std::find(members_.begin(), members_.end(), &member);
        if (it == members_.end()) return;
        if (visiting_) {
            *it = nullptr;
            hasGaps_ = true;
        } else {
            members_.erase(it);
        }
    }
    template <class Visit>
    void ForEach(Visit visit) {
        visiting_ = true;
        const std::size_t count = members_.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (T* member = members_[i]) visit(*member);
        }
        visiting_ = false;
        if (hasGaps_) std::erase(members_, nullptr);
        hasGaps_ = false;
    }
    std::size_t Count() const {
        return static_cast<std::size_t>(
            std::count_if(members_.begin(), members_.end(), [](T* m) { return m; }));
    }
    const std::vector<T*>& Members() const { return members_; }

private:
    std::vector<T*> members_;
    bool visiting_ = false;
    bool hasGaps_ = false;
};

}  // namespace ember::detail
