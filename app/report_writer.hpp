#pragma once
#include <string>

#include "app/report_sources.hpp"

namespace ember {

class SceneManager;
class Store;
class World;

/// What a report is made of, at the end of a run.
struct ReportContext {
    const World& world;
    const SceneManager& scenes;
    const Store& store;
    const ReportSources& sources;
    int framesRun = 0;
};

/// The run's report as JSON text ending in a newline: frames, time, timeScale, scene, log, sounds,
/// objects (scene order: the scene's roots depth first, then the kept objects), prefs. Identical
/// runs give byte-identical text.
std::string MakeReport(const ReportContext& context);

}  // namespace ember
