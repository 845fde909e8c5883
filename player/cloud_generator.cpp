/*
 * Clones randomly chosen cloud templates and sets each drifting through its cloudScrip. The start
 * step records the position that later clouds reuse, lays out the first row, then begins a timer
 * that AttempSpawn renews on each call.
 */
#include "player/cloud_generator.hpp"

#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/system/random.hpp"
#include "player/cloud_scrip.hpp"

namespace ember {

void cloudGenerator::Describe(TypeBuilder<cloudGenerator>& t) {
    t.Field("clouds", &cloudGenerator::clouds)
        .Field("spawnInterval", &cloudGenerator::spawnInterval)
        .Field("endPoint", &cloudGenerator::endPoint)
        .Field("startPos", &cloudGenerator::startPos)
        .Method("AttempSpawn", &cloudGenerator::AttempSpawn);
}

void cloudGenerator::OnStart() {
    startPos = GetTransform().Position();
    // The sky starts full rather than filling up over the first minutes.
    for (int i = 0; i < kPrewarmClouds; ++i) {
        // The row begins at startPos.x and its last cloud, index 29, stands 58 units to the right.
        SpawnCloud(Vector3(startPos.x + kPrewarmSpacing * static_cast<float>(i), startPos.y, startPos.z));
    }
    InvokeLater("AttempSpawn", spawnInterval);
}

void cloudGenerator::AttempSpawn() {
    SpawnCloud(startPos);
    // The call is scheduled by name, so this string must match the one registered in Describe.
    InvokeLater("AttempSpawn", spawnInterval);
}

void cloudGenerator::SpawnCloud(const Vector3& position) {
    // With no templates nothing is made, yet the timer keeps running.
    if (clouds.empty()) return;
    Random& random = GetWorld().Get<Random>();
    const Ref<SceneObject>& chosen = clouds[static_cast<std::size_t>(random.Range(0, static_cast<int>(clouds.size())))];
    float y = random.Range(position.y - 1, position.y + 1);
    float scale = random.Range(0.8f, 1.2f);
    float speed = random.Range(0.5f, 1.5f);
    if (!chosen) return;
    SceneObject& cloud = GetWorld().Clone(*chosen, Vector3(position.x, y, position.z), Quaternion(1, 0, 0, 0));
    cloud.GetTransform().SetLocalScale(Vector3(scale, scale, 0));
    cloudScrip* drift = cloud.GetComponent<cloudScrip>();
    // A clone without a cloudScrip stays in the world but gets no speed or end.
    if (!drift) return;
    // Without an end point the template's own end x stays.
    drift->startFloating(speed, endPoint ? endPoint->GetTransform().Position().x : drift->_endPosX);
}

EMBER_REGISTER_COMPONENT(cloudGenerator);

}  // namespace ember
