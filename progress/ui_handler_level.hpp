#pragma once
#include <string>
#include <vector>

#include "platform/audio/audio_clip.hpp"
#include "platform/core/asset.hpp"
#include "platform/core/behaviour.hpp"
#include "platform/core/object.hpp"
#include "platform/core/static_instance.hpp"

namespace ember {

class Collider;
class SceneObject;
class TextLabel;
template <class T>
class TypeBuilder;

/// The level's end zone and result: the player walking in stops the game, shows the chests of the
/// run, their percentage and star rating, and stores the best results, the percentage and coins.
/// Its creation starts the run with nothing taken.
class UiHandlerLevel final : public Behaviour {
public:
    Ref<SceneObject> levelDialog;  ///< the result dialog, switched off until the level ends
    Ref<TextLabel> chest1Get;      ///< captions beside the counts; not written
    Ref<TextLabel> chest2Get;
    Ref<TextLabel> chest3Get;
    Ref<TextLabel> chest1;  ///< "taken / in the level" per kind
    Ref<TextLabel> chest2;
    Ref<TextLabel> chest3;
    int chest1Count = 0;  ///< objects tagged "Chest1", "Chest2", "Chest3" active in the level at start
    int chest2Count = 0;
    int chest3Count = 0;
    Ref<TextLabel> levelStatus;  ///< not written
    Ref<TextLabel> scoreText;    ///< the percentage, "73 %"
    /// The first result component of the running level; empty before any is created and once that
    /// one is destroyed (so a loaded level sets its own). Read by nothing.
    static inline StaticInstance<UiHandlerLevel> instance;
    /// Six objects, all switched off at first: the lit first, second and third star, then the
    /// unlit first, second and third.
    std::vector<Ref<SceneObject>> stars;
    int levelIndex = 0;  ///< the level's number in the stored keys; the same as its ControllerChestsCount's
    AssetRef<AudioClip> finishSfx;

    static void Describe(TypeBuilder<UiHandlerLevel>& t);
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnTriggerEnter(Collider& other) override;

    /// Ends the level: the run's counts, time stopped, the rating, the dialog. `scores` is unused.
    void ShowLevelDialog(std::string scores);
    /// Stores the run's results (best counts, percentage, coins) and lights the stars of the
    /// percentage of `chest1` + `chest2` + `chest3` chests. Returns the percentage, unrounded.
    float starsAcheived(int chest1, int chest2, int chest3);
    /// Lights the star objects of `percent` and stores its rating unless a better one is stored.
    /// Returns the stars, 0 to 3.
    int ShowRating(float percent);

    /// True once the end zone has shown this run's result.
    bool LevelFinished() const { return levelFinished_; }

    /// The stored percentage text, "73%".
    static std::string StoredPercentText(float percent);
    /// The percentage as the dialog shows it, "73 %".
    static std::string ShownPercentText(float percent);

private:
    bool levelFinished_ = false;  // the end zone has shown this run's result
    void ZeroRunKeys();
    void ShowRunCounts(int r1, int r2, int r3);
    void KeepBestCounts(const int (&run)[3]);
};

}  // namespace ember
