// X11 RandR: the screen sizes the server offers, and switching the whole screen to one of them.
// Kept in a file of its own because the X headers define macros that clash with Qt's names.

#include "display_modes.h"

#include <QByteArray>
#include <QGuiApplication>

#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

namespace forms {

namespace {

// X protocol errors are reported to a process-wide handler; while a request of ours runs, a
// refused request is recorded here instead of ending the process.
int gErrors = 0;
int recordError(Display*, XErrorEvent*) {
    ++gErrors;
    return 0;
}

class ErrorTrap {
  public:
    explicit ErrorTrap(Display* dpy) : dpy_(dpy) {
        gErrors = 0;
        old_ = XSetErrorHandler(recordError);
    }
    ~ErrorTrap() {
        XSync(dpy_, False);
        XSetErrorHandler(old_);
    }
    bool failed() {
        XSync(dpy_, False);
        return gErrors != 0;
    }

  private:
    Display* dpy_;
    int (*old_)(Display*, XErrorEvent*);
};

bool sideways(Rotation r) {
    return (r & (RR_Rotate_90 | RR_Rotate_270)) != 0;
}

class X11DisplayModes : public DisplayModes {
  public:
    explicit X11DisplayModes(QByteArray name) : name_(std::move(name)) {}
    ~X11DisplayModes() override {
        if (dpy_) XCloseDisplay(dpy_);
    }

    std::vector<DisplayMode> list() override {
        std::vector<DisplayMode> out;
        Display* dpy = connection();
        if (!dpy || !randr_) return out;
        ErrorTrap trap(dpy);
        XRRScreenConfiguration* config = XRRGetScreenInfo(dpy, DefaultRootWindow(dpy));
        if (!config) return out;
        Rotation rotation = RR_Rotate_0;
        XRRConfigRotations(config, &rotation);
        int nsizes = 0;
        XRRScreenSize* sizes = XRRConfigSizes(config, &nsizes);
        const int depth = DefaultDepth(dpy, DefaultScreen(dpy));
        for (int i = 0; i < nsizes; ++i) {
            DisplayMode m;
            m.width = sideways(rotation) ? sizes[i].height : sizes[i].width;
            m.height = sideways(rotation) ? sizes[i].width : sizes[i].height;
            m.bitsPerPixel = depth;
            int nrates = 0;
            short* rates = XRRConfigRates(config, i, &nrates);
            if (nrates == 0) out.push_back(m);
            for (int r = 0; r < nrates; ++r) {
                m.frequency = rates[r];
                out.push_back(m);
            }
        }
        XRRFreeScreenConfigInfo(config);
        return out;
    }

    DisplayMode current() override {
        DisplayMode m;
        Display* dpy = connection();
        if (!dpy) return NoDisplayModes().current();
        rootSize(dpy, m.width, m.height);
        m.bitsPerPixel = DefaultDepth(dpy, DefaultScreen(dpy));
        if (randr_) {
            ErrorTrap trap(dpy);
            if (XRRScreenConfiguration* config = XRRGetScreenInfo(dpy, DefaultRootWindow(dpy))) {
                m.frequency = XRRConfigCurrentRate(config);
                XRRFreeScreenConfigInfo(config);
            }
        }
        return m;
    }

    // Every switch asks the server for its configuration afresh and sends a complete request:
    // the size of that configuration, the rotation in force and any rate of that size.
    bool change(int width, int height) override {
        Display* dpy = connection();
        if (!dpy || !randr_ || width <= 0 || height <= 0) return false;
        const Window root = DefaultRootWindow(dpy);
        ErrorTrap trap(dpy);
        XRRScreenConfiguration* config = XRRGetScreenInfo(dpy, root);
        if (!config) return false;
        Rotation rotation = RR_Rotate_0;
        XRRConfigRotations(config, &rotation);
        int nsizes = 0;
        XRRScreenSize* sizes = XRRConfigSizes(config, &nsizes);
        int index = -1;
        for (int i = 0; i < nsizes && index < 0; ++i) {
            const int w = sideways(rotation) ? sizes[i].height : sizes[i].width;
            const int h = sideways(rotation) ? sizes[i].width : sizes[i].height;
            if (w == width && h == height) index = i;
        }
        Status status = RRSetConfigFailed;
        if (index >= 0)
            status = XRRSetScreenConfigAndRate(dpy, config, root, index, rotation, 0, CurrentTime);
        XRRFreeScreenConfigInfo(config);
        if (index < 0 || trap.failed() || status != RRSetConfigSuccess) return false;
        // Done only when the screen really has the new size.
        int w = 0, h = 0;
        rootSize(dpy, w, h);
        return w == width && h == height;
    }

  private:
    Display* connection() {
        if (opened_) return dpy_;
        opened_ = true;
        dpy_ = XOpenDisplay(name_.isEmpty() ? nullptr : name_.constData());
        if (!dpy_) return nullptr;
        int eventBase = 0, errorBase = 0, major = 0, minor = 0;
        randr_ = XRRQueryExtension(dpy_, &eventBase, &errorBase) && XRRQueryVersion(dpy_, &major, &minor) &&
                 (major > 1 || (major == 1 && minor >= 1));
        return dpy_;
    }

    static void rootSize(Display* dpy, int& width, int& height) {
        Window root = 0;
        int x = 0, y = 0;
        unsigned w = 0, h = 0, border = 0, depth = 0;
        if (XGetGeometry(dpy, DefaultRootWindow(dpy), &root, &x, &y, &w, &h, &border, &depth)) {
            width = int(w);
            height = int(h);
        }
    }

    QByteArray name_;
    Display* dpy_ = nullptr;
    bool opened_ = false;
    bool randr_ = false;
};

} // namespace

std::shared_ptr<DisplayModes> x11DisplayModes() {
    // Our own connection to the server Qt talks to, so that our requests and their errors stay
    // apart from Qt's event handling.
    QByteArray name;
#if QT_CONFIG(xcb)
    if (auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr)
        if (Display* qtDisplay = x11->display()) name = DisplayString(qtDisplay);
#endif
    return std::make_shared<X11DisplayModes>(name);
}

} // namespace forms
