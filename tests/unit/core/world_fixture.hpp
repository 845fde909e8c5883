#pragma once
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/core/world.hpp"
#include "platform/system/log.hpp"
#include "tests/unit/core/journal.hpp"
#include "tests/unit/core/recorder.hpp"

namespace ember {

/// A world with a muted log and a journal. Frames are 0.02 s by default: exactly one fixed step each.
class WorldTest : public ::testing::Test {
protected:
    static constexpr double kDt = 0.02;

    WorldTest() {
        log.SetEcho(false);
        world.Provide(journal);
    }

    /// A new live object `name` with a Recorder.
    Recorder& Record(std::string name, SceneObject* parent = nullptr) {
        return world.CreateObject(std::move(name), parent).AddComponent<Recorder>();
    }
    /// A new object that is switched off before its Recorder is added: it has had no calls.
    Recorder& RecordInactive(std::string name, SceneObject* parent = nullptr) {
        SceneObject& object = world.CreateObject(std::move(name), parent);
        object.SetActive(false);
        return object.AddComponent<Recorder>();
    }
    void Frames(int count, double dt = kDt) {
        for (int i = 0; i < count; ++i) world.RunFrame(dt);
    }
    /// True when an error line containing `fragment` was logged.
    bool LoggedError(std::string_view fragment) const {
        for (const LogEntry& entry : log.Entries()) {
            if (entry.level == LogLevel::Error && entry.message.find(fragment) != std::string::npos) return true;
        }
        return false;
    }
    int ErrorCount() const {
        int count = 0;
        for (const LogEntry& entry : log.Entries()) count += entry.level == LogLevel::Error;
        return count;
    }

    Log log;
    Journal journal;
    World world{log};
};

using Lines = std::vector<std::string>;

}  // namespace ember
