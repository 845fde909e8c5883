#pragma once

namespace ember {

class CodeSceneSource;

/// Adds the scenes written in code for trying things out and for scenario tests ("Sandbox").
/// Each must also be listed in data/scenes/scene_list.json to be reachable by name or number.
void AddSandboxScenes(CodeSceneSource& source);

}  // namespace ember
