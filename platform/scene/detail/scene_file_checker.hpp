#pragma once
#include <string>
#include <vector>

#include "platform/scene/detail/scene_file_plan.hpp"
#include "platform/scene/scene_file.hpp"

namespace ember {
class AssetLibrary;
class TypeRegistry;
}  // namespace ember

namespace ember::detail {

/// Checks a plan against the registry, the layer names and the assets: component types, fields,
/// values, references (that their objects exist), layers. Every problem goes to `errors`; what
/// passes is marked to be built (types found, fields valid).
void CheckPlan(ScenePlan& plan, const TypeRegistry& registry, AssetLibrary* assets, const LayerLookup& layers,
               std::vector<std::string>& errors);

}  // namespace ember::detail
