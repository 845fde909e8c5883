#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/frame_system.hpp"

namespace ember {

class World;

/// What happened, in order, with the frame it happened in. Tests provide one to the world
/// (world.Provide(journal)) and recording behaviours write to it.
class Journal final {
public:
    struct Entry {
        int frame;
        std::string text;
    };

    void Add(int frame, std::string text) { entries_.push_back({frame, std::move(text)}); }
    void Clear() { entries_.clear(); }
    const std::vector<Entry>& Entries() const { return entries_; }

    /// Every line, in order.
    std::vector<std::string> Lines() const;
    /// The lines of one label ("A" gives "A.create", "A.frame", ...), in order.
    std::vector<std::string> Of(std::string_view label) const;
    /// The lines written during `frame`.
    std::vector<std::string> InFrame(int frame) const;
    /// The frame of the first line equal to `text`, or -1.
    int FirstFrameOf(std::string_view text) const;
    int Count(std::string_view text) const;

private:
    std::vector<Entry> entries_;
};

/// Marks the world's own steps in the journal ("input", "physics", "contacts", "animators",
/// "end"), so behaviour calls can be checked against them.
class PhaseMarks final : public FrameSystem {
public:
    PhaseMarks(World& world, Journal& journal) : world_(world), journal_(journal) {}
    void PollInput() override { Mark("input"); }
    void StepPhysics(float) override { Mark("physics"); }
    void DispatchContacts() override { Mark("contacts"); }
    void AdvanceAnimators(float) override { Mark("animators"); }
    void EndFrame() override { Mark("end"); }

private:
    void Mark(const char* text);
    World& world_;
    Journal& journal_;
};

}  // namespace ember
