#pragma once
#include "platform/core/behaviour.hpp"
#include "platform/core/object.hpp"

namespace ember {

class TextLabel;
class varValues;
template <class T>
class TypeBuilder;

/// The level's run counter: chests of each kind opened and coins earned since the level loaded,
/// shown in the heads-up texts and written to the run's stored keys for the level's result.
class ControllerChestsCount final : public Behaviour {
public:
    Ref<varValues> VarsValues;  ///< the level's tuning: its coinReward adds to every coin
    Ref<TextLabel> chest1;      ///< heads-up "opened / total" of the wooden chests
    Ref<TextLabel> chest2;      ///< of the silver chests
    Ref<TextLabel> chest3;      ///< of the gold chests
    Ref<TextLabel> coin;        ///< heads-up coins earned in this run
    int chest1Count = 0;        ///< chests of each kind opened in this run
    int chest2Count = 0;
    int chest3Count = 0;
    int chest1Total = 0;  ///< objects tagged "Chest1", "Chest2", "Chest3" active in the level at start
    int chest2Total = 0;
    int chest3Total = 0;
    int coinCount = 0;   ///< objects tagged "coin" active at start; read by nothing
    int totalCoin = 0;   ///< coins earned in this run, reward included
    int levelIndex = 0;  ///< the level's number in the stored keys; the same as its UiHandlerLevel's

    static void Describe(TypeBuilder<ControllerChestsCount>& t);
    void OnStart() override;

    /// One chest of kind `chestNumber` (1, 2 or 3) was opened; any other number counts nothing,
    /// but the texts are written again either way.
    void UpdateChest(int chestNumber);
    /// One coin was picked up: worth 1 plus the whole part of the tuning's coinReward.
    void updateCoin();

private:
    void ShowChests();
    int CoinWorth() const;
};

}  // namespace ember
