#include "app/headless_front.hpp"

#include <chrono>
#include <thread>

#include "app/game_runtime.hpp"

namespace ember {

int HeadlessFront::Run() {
    using Clock = std::chrono::steady_clock;
    const auto frameLength =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(plan_.dt));
    auto nextFrame = Clock::now();
    int frame = 0;
    while (!plan_.frames || frame < *plan_.frames) {
        if (plan_.stopRequested && plan_.stopRequested()) break;
        // A quit is seen before its frame runs, so "70 quit" runs frames 0 to 69, like --frames 70.
        if (!runtime_.Input().BeginFrame(frame)) break;
        runtime_.GetWorld().RunFrame(plan_.dt);
        ++frame;
        if (plan_.afterFrame) plan_.afterFrame();
        // The game asked to end: the frame that asked has run to its end, and it is the last.
        if (runtime_.Control().QuitRequested()) break;
        if (plan_.paced) {
            nextFrame += frameLength;
            std::this_thread::sleep_until(nextFrame);
        }
    }
    runtime_.Input().EndRun(frame);
    return frame;
}

}  // namespace ember
