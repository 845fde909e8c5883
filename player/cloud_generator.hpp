#pragma once
#include <vector>

#include "platform/core/behaviour.hpp"
#include "platform/core/math.hpp"
#include "platform/core/object.hpp"

namespace ember {

template <class T>
class TypeBuilder;
class SceneObject;

/// Fills the sky with drifting clouds: a row of them on start, then one every `spawnInterval`
/// seconds at its own place, each of a random template, height, size and speed.
class cloudGenerator final : public Behaviour {
public:
    static void Describe(TypeBuilder<cloudGenerator>& t);

    /// Clouds made on start, 2 world units apart from the generator's x to the right.
    static constexpr int kPrewarmClouds = 30;
    static constexpr float kPrewarmSpacing = 2;

    /// The cloud templates (each carries a cloudScrip); one is picked at random per cloud.
    std::vector<Ref<SceneObject>> clouds;
    /// Seconds between two clouds.
    float spawnInterval = 0;
    /// Clouds are removed once past its x.
    Ref<SceneObject> endPoint;
    /// The generator's position on start.
    Vector3 startPos{0, 0, 0};

    /// Makes one cloud at the generator's place and schedules the next.
    void AttempSpawn();

    void OnStart() override;

private:
    void SpawnCloud(const Vector3& position);
};

}  // namespace ember
