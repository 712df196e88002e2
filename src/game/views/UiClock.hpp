#pragma once
// Putting an animated object on the UI clock and taking it off again; both do nothing while there is no UI
// clock.

#include "platform/controls/Control.hpp"
#include "platform/display/FrameClock.hpp"

namespace mrv {

inline void onUiClock(Animatable& a) {
    if (FrameClock* clock = uiClock(); clock && !clock->contains(a)) clock->add(a);
}

inline void offUiClock(Animatable& a) {
    if (FrameClock* clock = uiClock()) clock->remove(a);
}

} // namespace mrv
