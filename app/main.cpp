#include <csignal>
#include <iostream>
#include <string>
#include <vector>

#include "app/application.hpp"

namespace {

// Set by Ctrl-C (or a polite kill); the run stops at the next frame boundary and still writes its
// report, recording and store. A signal handler can only reach a flag like this one.
volatile std::sig_atomic_t stopSignal = 0;

void OnStopSignal(int signal) {
    stopSignal = 1;
    // A second Ctrl-C ends a run that is stuck inside a frame.
    std::signal(signal, SIG_DFL);
}

}  // namespace

int main(int argc, char** argv) {
    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);
    std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    ember::Application application(std::cout, std::cerr, [] { return stopSignal != 0; });
    return application.Run(args);
}
