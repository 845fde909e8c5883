#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/store/store.hpp"
#include "platform/system/log.hpp"

namespace {

namespace fs = std::filesystem;

// One busy frame: 100 keys change (a level result plus a shop and settings screen's worth), then
// the frame loop's commit writes them in one transaction.
void BM_StoreFrameOf100WritesCommitted(benchmark::State& state) {
    std::string pattern = (fs::temp_directory_path() / "ember-store-bench-XXXXXX").string();
    const fs::path folder = mkdtemp(pattern.data());
    ember::Log log;
    log.SetEcho(false);
    {
        ember::Store store(folder, log);
        std::vector<std::string> keys;
        for (int i = 0; i < 100; ++i) keys.push_back("key" + std::to_string(i));
        int frame = 0;
        for (auto _ : state) {
            ++frame;
            for (const std::string& key : keys) store.SetInt(key, frame);
            if (!store.Commit()) state.SkipWithError("commit failed");
        }
    }
    fs::remove_all(folder);
}
BENCHMARK(BM_StoreFrameOf100WritesCommitted)->Unit(benchmark::kMicrosecond);

}  // namespace
