#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/frame_system.hpp"
#include "platform/core/routine.hpp"
#include "platform/scene/scene_build.hpp"
#include "platform/scene/scene_list.hpp"

namespace ember {

class World;

/// An asynchronous scene load as its caller sees it.
class SceneLoad final : public AsyncOperation {
public:
    /// 0 to 0.9 while the scene is built, 0.9 once it is ready, 1 once it has replaced the old one.
    float Progress() const override { return progress_; }
    /// True once the load is over: the scene replaced the old one, or it failed.
    bool IsDone() const override { return done_; }
    bool Failed() const { return failed_; }
    const std::string& SceneName() const { return sceneName_; }

private:
    friend class SceneManager;
    std::string sceneName_;
    float progress_ = 0;
    bool done_ = false;
    bool failed_ = false;
};

/// Loads scenes by number or by name. A load replaces the current scene (objects kept across loads
/// stay) at the start of a frame; an asynchronous one builds a piece per frame first.
class SceneManager final : public FrameSystem {
public:
    SceneManager(World& world, SceneList list) : world_(world), list_(std::move(list)) {}

    /// Sources are asked in the order they were added.
    void AddSource(SceneSource& source) { sources_.push_back(&source); }
    const SceneList& List() const { return list_; }

    /// Asks for a scene; it replaces the current one at the start of the next frame. An unknown
    /// scene logs an error and changes nothing.
    void LoadScene(int index);
    void LoadScene(std::string_view name);
    /// Builds the scene over the coming frames, then switches; follow it through the result.
    std::shared_ptr<const SceneLoad> LoadSceneAsync(int index);
    std::shared_ptr<const SceneLoad> LoadSceneAsync(std::string_view name);
    /// Builds and switches at once (start-up, tools). False, with the problems logged, on failure.
    bool LoadNow(std::string_view name);

    const std::string& ActiveSceneName() const { return activeName_; }
    /// The active scene's number in the list, or -1 before the first scene.
    int ActiveSceneIndex() const { return list_.IndexOf(activeName_); }
    /// The problems of the last scene that failed to build (shown to the player instead of it).
    const std::vector<std::string>& LastErrors() const { return lastErrors_; }

    void SwitchScene() override;

    /// Told the name of each scene as it is about to go live: the old scene is gone, the new one's
    /// objects have had no calls yet (a level's run starts here).
    void SetBeforeLive(std::function<void(const std::string& name)> listener) { beforeLive_ = std::move(listener); }

private:
    struct Pending {
        std::string name;
        std::unique_ptr<SceneBuild> build;
        std::shared_ptr<SceneLoad> load;  // null for a load that switches in one go
        bool ready = false;
    };
    std::shared_ptr<SceneLoad> Request(std::string_view name, bool async);
    std::unique_ptr<SceneBuild> BeginBuild(std::string_view name);
    bool Finish(Pending& pending);
    std::string NameFor(int index);

    World& world_;
    SceneList list_;
    std::vector<SceneSource*> sources_;
    std::unique_ptr<Pending> pending_;
    std::string activeName_;
    std::vector<std::string> lastErrors_;
    std::function<void(const std::string&)> beforeLive_;
};

}  // namespace ember
