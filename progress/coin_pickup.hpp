#pragma once
#include <string_view>

#include "platform/audio/audio_clip.hpp"
#include "platform/core/asset.hpp"
#include "platform/core/object.hpp"

namespace ember {

class Component;
class ControllerChestsCount;
class SceneObject;

// What picking a coin up means, shared by the fixed coin and the coin that may have a body.

/// True once the coin, or an object above it, is on its way out this frame: it was taken already
/// (two contacts in one step, or another coin of its star chest).
bool CoinAlreadyTaken(const SceneObject& coin);
/// Plays `pickupSound` and counts the coin on `counter`. A missing counter is reported with the
/// coin's `kind` ("coin", "CoinCollect"); the caller destroys the coin either way.
void CountCoin(Component& coin, std::string_view kind, const AssetRef<AudioClip>& pickupSound,
               const Ref<ControllerChestsCount>& counter);

}  // namespace ember
