/*
 * Records the first quit request and logs it; repeated requests return before logging again.
 */
#include "platform/system/application_control.hpp"

#include "platform/system/log.hpp"

namespace ember {

void ApplicationControl::Quit() {
    if (quitRequested_) return;
    quitRequested_ = true;
    log_.Info("quit asked for; the game ends after this frame");
}

}  // namespace ember
