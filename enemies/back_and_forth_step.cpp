/*
 * Works from its arguments alone and keeps no state, so the caller must pass the returned heading
 * into its next call.
 */
#include "enemies/back_and_forth_step.hpp"

namespace ember {

bool BackAndForthStep(float& at, float step, float low, float high, bool towardHigh) {
    if (towardHigh) {
        if (!(at < high)) return false;
        at += step;
        return true;
    }
    if (!(at > low)) return true;
    at -= step;
    return false;
}

}  // namespace ember
