// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// Waits on the X display for a window of the given name to be mapped, as it becomes visible,
// and prints the moment (CLOCK_MONOTONIC, nanoseconds). It prints "ready" once it watches, so
// that the program being timed can be started after that.
//   wait_window NAME TIMEOUT_MS
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

long long Now() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1'000'000'000LL + t.tv_nsec;
}

bool Named(Display* display, Window window, const char* name) {
    char* actual = nullptr;
    if (!XFetchName(display, window, &actual) || !actual) return false;
    const bool same = std::strcmp(actual, name) == 0;
    XFree(actual);
    return same;
}

bool Viewable(Display* display, Window window) {
    XWindowAttributes attributes{};
    return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
}

// Windows come and go while they are looked at; a window gone in between is no error here.
int IgnoreErrors(Display*, XErrorEvent*) { return 0; }

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: wait_window NAME TIMEOUT_MS\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) return 1;
    XSetErrorHandler(IgnoreErrors);
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);
    std::printf("ready\n");
    std::fflush(stdout);
    const long long deadline = Now() + std::atoll(argv[2]) * 1'000'000LL;
    // Names may arrive after the map: each mapped or renamed child is looked at again.
    while (Now() < deadline) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            Window window = 0;
            if (event.type == MapNotify) window = event.xmap.window;
            if (event.type == CreateNotify) {
                XSelectInput(display, event.xcreatewindow.window, PropertyChangeMask);
                continue;
            }
            if (event.type == PropertyNotify) window = event.xproperty.window;
            if (window && Named(display, window, argv[1]) && Viewable(display, window)) {
                std::printf("%lld\n", Now());
                return 0;
            }
        }
        timespec pause{0, 1'000'000};
        nanosleep(&pause, nullptr);
    }
    return 1;
}
