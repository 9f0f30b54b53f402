// Start-up to the first window mapped, read from the X server's own events.
//
//   mapwatch PROGRAM [ARG...]
//
// Listens on the root window for MapNotify before the program starts, then starts it and
// waits for the first window that the X server maps for it (its _NET_WM_PID is the child's
// pid). Prints the seconds from just before the fork to that event, ends the program and
// exits. Without a window manager the top-level windows are children of the root, so the
// server tells us the moment each is mapped: no polling, nothing extra on either side.
// A second figure is the processor time the program had used by then (all its threads, from
// the process's own CPU clock): on a busy machine the clock time grows, this one hardly.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <ctime>

static double now(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec + t.tv_nsec * 1e-9;
}

static long windowPid(Display* display, Window window, Atom pidAtom)
{
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    long pid = -1;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after,
                           &data) == Success && data && count == 1 && format == 32)
        pid = long(*reinterpret_cast<unsigned long*>(data));
    if (data)
        XFree(data);
    return pid;
}

// Nanoseconds on a processor so far, over every thread `pid` has run.
static long long cpuNs(pid_t pid)
{
    clockid_t clock;
    timespec t{};
    if (clock_getcpuclockid(pid, &clock) != 0 || clock_gettime(clock, &t) != 0)
        return -1;
    return t.tv_sec * 1000000000LL + t.tv_nsec;
}

int main(int argc, char** argv)
{
    if (argc < 2) {
        fprintf(stderr, "usage: mapwatch PROGRAM [ARG...]\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        fprintf(stderr, "mapwatch: cannot open the display\n");
        return 2;
    }
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, True); // listening from here on; nothing old in the queue

    const double start = now();
    const pid_t child = fork();
    if (child == 0) {
        close(ConnectionNumber(display));
        execvp(argv[1], argv + 1);
        _exit(127);
    }
    if (child < 0)
        return 2;

    const int timeoutMs = 30000;
    double mapped = -1;
    long long cpu = -1;
    struct pollfd fd = {ConnectionNumber(display), POLLIN, 0};
    while (mapped < 0) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type != MapNotify)
                continue;
            const double at = now();
            const long pid = windowPid(display, event.xmap.window, pidAtom);
            if (pid == child) {
                mapped = at - start;
                cpu = cpuNs(child);
                break;
            }
        }
        if (mapped >= 0)
            break;
        if (now() - start > timeoutMs / 1000.0 || waitpid(child, nullptr, WNOHANG) == child)
            break;
        poll(&fd, 1, 100);
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    XCloseDisplay(display);
    if (mapped < 0) {
        fprintf(stderr, "mapwatch: %s mapped no window\n", argv[1]);
        return 1;
    }
    std::printf("%.6f %.6f\n", mapped, cpu / 1e9);
    return 0;
}
