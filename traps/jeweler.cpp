/*
 * Lets the player talk to the character with the collect action. The trigger callbacks track
 * whether the player is near, and the action's callback then shows one of two sets of texts,
 * chosen by whether the jewel is still active in the scene. Leaving the trigger hides the texts
 * again and returns the animation to idle.
 */
#include "traps/jeweler.hpp"

#include "platform/audio/audio_source.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/core/tags.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/physics/collider.hpp"
#include "platform/render/animator.hpp"

namespace ember {
namespace {

// Skips empty references, so the optional texts can be left unset.
void SetShown(const Ref<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void Jeweler::Describe(TypeBuilder<Jeweler>& t) {
    t.Field("chest", &Jeweler::chest).Required()
        .Field("Joy", &Jeweler::Joy).Required()
        .Field("textHelp", &Jeweler::textHelp)
        .Field("textReward", &Jeweler::textReward)
        .Field("textCrystal", &Jeweler::textCrystal)
        .Field("textVignette", &Jeweler::textVignette)
        .Field("collect", &Jeweler::collect)
        .Field("inTrigger", &Jeweler::inTrigger)
        .Field("anim", &Jeweler::anim)
        .Field("jewelerSound", &Jeweler::jewelerSound)
        .Method("PerformCollect", &Jeweler::PerformCollect)
        .Method("Show", &Jeweler::Show);
}

void Jeweler::OnStart() { anim.Reset(GetObject().GetComponent<Animator>()); }

void Jeweler::OnEnable() {
    listener_.Listen(*this, collect, [this] { PerformCollect(); });
}

// The callback holds this object's pointer, so listening lasts only from OnEnable to here.
void Jeweler::OnDisable() { listener_.Stop(); }

void Jeweler::OnTriggerEnter(Collider& other) {
    if (other.GetObject().CompareTag(tags::kPlayer)) inTrigger = true;
}

void Jeweler::OnTriggerExit(Collider& other) {
    if (!other.GetObject().CompareTag(tags::kPlayer)) return;
    // Hides all four because either set may be showing; the chest is left out on purpose of the
    // list.
    for (const Ref<SceneObject>* text : {&textVignette, &textHelp, &textCrystal, &textReward}) SetShown(*text, false);
    inTrigger = false;
    if (anim) anim->SetTrigger("idle");
}

void Jeweler::PerformCollect() {
    if (inTrigger) Show();
}

// Does not look at inTrigger itself: called directly by its registered name, it talks wherever the
// player is.
void Jeweler::Show() {
    if (jewelerSound) jewelerSound->Play();
    SetShown(textVignette, true);
    // An empty Joy counts as found, so the chest then appears at the first talk.
    const bool jewelOut = Joy && Joy->ActiveInScene();
    if (anim) anim->SetTrigger(jewelOut ? "joy" : "idle");
    if (jewelOut) {
        SetShown(textHelp, true);
        SetShown(textCrystal, true);
    } else {
        SetShown(textReward, true);
        SetShown(chest, true);
    }
}

EMBER_REGISTER_COMPONENT(Jeweler);

}  // namespace ember
