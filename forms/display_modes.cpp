#include "display_modes.h"

#include <QGuiApplication>
#include <QScreen>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif

namespace forms {

DisplayMode NoDisplayModes::current() {
    DisplayMode m;
    if (QScreen* screen = qGuiApp ? QGuiApplication::primaryScreen() : nullptr) {
        const QSize size = screen->size() * screen->devicePixelRatio();
        m.width = size.width();
        m.height = size.height();
        m.bitsPerPixel = screen->depth();
        m.frequency = int(screen->refreshRate());
    }
    return m;
}

#ifdef _WIN32

namespace {

// The modes of the primary display device as the system lists them; a switch is made for the
// running session only and never written to the user's settings.
class Win32DisplayModes : public DisplayModes {
  public:
    std::vector<DisplayMode> list() override {
        std::vector<DisplayMode> out;
        for (DWORD n = 0;; ++n) {
            DEVMODEW dm = blankRecord();
            if (!EnumDisplaySettingsW(nullptr, n, &dm)) break;
            out.push_back(fromRecord(dm));
        }
        return out;
    }

    DisplayMode current() override {
        DEVMODEW dm = blankRecord();
        if (!EnumDisplaySettingsW(nullptr, ENUM_CURRENT_SETTINGS, &dm)) return NoDisplayModes().current();
        return fromRecord(dm);
    }

    // A record of its own for every switch: size and field mask set, everything else zero, so
    // the system keeps the colour depth and rate in force.
    bool change(int width, int height) override {
        if (width <= 0 || height <= 0) return false;
        DEVMODEW dm = blankRecord();
        dm.dmFields = DM_PELSWIDTH | DM_PELSHEIGHT;
        dm.dmPelsWidth = DWORD(width);
        dm.dmPelsHeight = DWORD(height);
        return ChangeDisplaySettingsW(&dm, 0) == DISP_CHANGE_SUCCESSFUL;
    }

  private:
    static DEVMODEW blankRecord() {
        DEVMODEW dm;
        ZeroMemory(&dm, sizeof dm);
        dm.dmSize = sizeof dm;
        return dm;
    }
    static DisplayMode fromRecord(const DEVMODEW& dm) {
        DisplayMode m;
        m.width = int(dm.dmPelsWidth);
        m.height = int(dm.dmPelsHeight);
        m.bitsPerPixel = int(dm.dmBitsPerPel);
        m.frequency = int(dm.dmDisplayFrequency);
        return m;
    }
};

} // namespace

std::shared_ptr<DisplayModes> systemDisplayModes() {
    return std::make_shared<Win32DisplayModes>();
}

#else

std::shared_ptr<DisplayModes> systemDisplayModes() {
#ifdef LP_HAVE_XRANDR
    if (QGuiApplication::platformName() == QLatin1String("xcb")) return x11DisplayModes();
#endif
    return std::make_shared<NoDisplayModes>();
}

#endif

} // namespace forms
