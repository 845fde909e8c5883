/*
 * Holds at most one requested scene and carries the request out in SwitchScene. Request checks the
 * name and replaces an older request; SwitchScene gets a build from the sources, steps it and
 * passes it to Finish, which either discards the new objects or puts them in place of the live
 * scene. An asynchronous caller follows this through a shared SceneLoad, which is marked done
 * before its request is dropped.
 */
#include "platform/scene/scene_manager.hpp"

#include <algorithm>

#include "platform/core/world.hpp"
#include "platform/system/log.hpp"

namespace ember {
namespace {
// The share of the progress bar that building takes; the switch itself is the rest, as players
// of the host's loading screens expect (ready at 0.9).
constexpr float kReadyProgress = 0.9f;
}  // namespace

std::string SceneManager::NameFor(int index) {
    const std::string* name = list_.NameAt(index);
    if (!name) {
        world_.GetLog().Error("there is no scene number " + std::to_string(index) + " (the scene list has " +
                              std::to_string(list_.Size()) + ")");
        return {};
    }
    return *name;
}

void SceneManager::LoadScene(int index) {
    std::string name = NameFor(index);
    if (!name.empty()) Request(name, false);
}

void SceneManager::LoadScene(std::string_view name) { Request(name, false); }

std::shared_ptr<const SceneLoad> SceneManager::LoadSceneAsync(int index) {
    std::string name = NameFor(index);
    // The caller still gets a load, already done and failed, so it needs no null test.
    if (name.empty()) {
        auto failed = std::make_shared<SceneLoad>();
        failed->done_ = failed->failed_ = true;
        return failed;
    }
    return Request(name, true);
}

std::shared_ptr<const SceneLoad> SceneManager::LoadSceneAsync(std::string_view name) { return Request(name, true); }

std::shared_ptr<SceneLoad> SceneManager::Request(std::string_view name, bool async) {
    auto load = std::make_shared<SceneLoad>();
    load->sceneName_ = std::string(name);
    // Returns before pending_ is touched, so an unknown name leaves an older request in place.
    if (list_.IndexOf(name) < 0) {
        world_.GetLog().Error("there is no scene named \"" + std::string(name) + "\" in the scene list");
        load->done_ = load->failed_ = true;
        return load;
    }
    if (pending_) {
        // The newer request wins; the older one's half-built objects go.
        for (SceneObject* root : pending_->build ? pending_->build->Roots() : std::vector<SceneObject*>{}) {
            world_.Destroy(*root);
        }
        if (pending_->load) pending_->load->done_ = pending_->load->failed_ = true;
    }
    pending_ = std::make_unique<Pending>();
    pending_->name = std::string(name);
    // Without a load here SwitchScene builds in one go, and the object returned for a plain
    // request gets no updates.
    if (async) pending_->load = load;
    return load;
}

std::unique_ptr<SceneBuild> SceneManager::BeginBuild(std::string_view name) {
    for (SceneSource* source : sources_) {
        // The first source with a build wins, so the order of adding sources sets their priority.
        if (auto build = source->Begin(world_, name)) return build;
    }
    return nullptr;
}

bool SceneManager::LoadNow(std::string_view name) {
    Request(name, false);
    // After a refused request pending_ may still hold an older scene, which must not be switched
    // to here.
    if (!pending_ || pending_->name != name) return false;
    SwitchScene();
    // The name alone is not enough: when the active scene is loaded again and fails, activeName_
    // still matches.
    return activeName_ == name && lastErrors_.empty();
}

void SceneManager::SwitchScene() {
    if (!pending_) return;
    Pending& pending = *pending_;
    if (pending.ready) {
        Finish(pending);
        pending_.reset();
        return;
    }
    if (!pending.build) pending.build = BeginBuild(pending.name);
    if (!pending.build) {
        lastErrors_ = {"scene \"" + pending.name + "\": no scene file or built-in scene has this name"};
        world_.GetLog().Error(lastErrors_.front());
        if (pending.load) pending.load->done_ = pending.load->failed_ = true;
        pending_.reset();
        return;
    }
    if (!pending.load) {
        // A plain load builds everything now and switches in this same frame.
        while (pending.build->Step() < 1.0f) {
        }
        Finish(pending);
        pending_.reset();
        return;
    }
    // If the steps return 0.5 and then 1, progress reads 0.45 and 0.9, and the next call switches.
    // A build with problems also reaches 1, and Finish then refuses it.
    float done = std::clamp(pending.build->Step(), 0.0f, 1.0f);
    pending.load->progress_ = kReadyProgress * done;
    pending.ready = done >= 1.0f;
}

bool SceneManager::Finish(Pending& pending) {
    // Tested before ClearScene, so a scene that fails to build leaves the running one and its name
    // untouched.
    const std::vector<std::string>& errors = pending.build->Errors();
    if (!errors.empty()) {
        lastErrors_ = errors;
        world_.GetLog().Error("scene \"" + pending.name + "\" does not start: " + std::to_string(errors.size()) +
                              " problem(s)");
        for (const std::string& error : errors) world_.GetLog().Error(error);
        for (SceneObject* root : pending.build->Roots()) world_.Destroy(*root);
        if (pending.load) pending.load->done_ = pending.load->failed_ = true;
        return false;
    }
    lastErrors_.clear();
    world_.ClearScene();
    activeName_ = pending.name;
    if (beforeLive_) beforeLive_(activeName_);
    world_.MakeLive(pending.build->Roots());
    if (pending.load) {
        pending.load->progress_ = 1.0f;
        pending.load->done_ = true;
    }
    return true;
}

}  // namespace ember
