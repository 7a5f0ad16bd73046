#pragma once

#include "services.h"

#include <memory>

namespace forms {

// The display modes of the platform this process shows its windows on: X11 RandR on the xcb
// platform, the system's display settings on Windows, and none elsewhere (Wayland without X,
// the off-screen platform). Call it once the application object exists.
std::shared_ptr<DisplayModes> systemDisplayModes();

// A display that offers no modes to switch to; its current mode is the primary screen's size.
class NoDisplayModes : public DisplayModes {
  public:
    std::vector<DisplayMode> list() override { return {}; }
    DisplayMode current() override;
    bool change(int, int) override { return false; }
};

#ifdef LP_HAVE_XRANDR
// The modes of the X server that Qt's xcb platform is connected to (or of $DISPLAY).
std::shared_ptr<DisplayModes> x11DisplayModes();
#endif

} // namespace forms
