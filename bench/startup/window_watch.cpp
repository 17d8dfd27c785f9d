// window_watch [--click X,Y] [--settle MS] [--timeout MS] [--frames] [--trace] -- PROGRAM [ARG...]
// Starts PROGRAM and watches its top-level windows on the X display through the DAMAGE
// extension. Prints, in milliseconds from the exec: when its first window was mapped and when
// that window's last repaint arrived, counting the repaints that covered the whole window.
// With --click it then clicks at X,Y inside that window (client coordinates) and prints the
// same for the next window the program maps, timed from the click. --frames also prints, for
// every repaint of that window, the share of its pixels that are pure white. The peak RSS is
// read at each phase's last repaint and once it has settled, and the CPU time of all the
// program's threads from the phase's start to its last repaint; the program is then ended.
// --trace writes every map, resize and repaint of the watched windows to stderr.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xproto.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <dirent.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

double nowMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

long peakRssKb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

// Nanoseconds on a CPU, summed over every thread of the process.
double cpuMs(pid_t pid) {
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    DIR* dir = opendir(tasks.c_str());
    if (!dir)
        return -1;
    double ns = 0;
    while (dirent* e = readdir(dir)) {
        if (e->d_name[0] == '.')
            continue;
        std::ifstream stat(tasks + "/" + e->d_name + "/schedstat");
        double onCpu = 0;
        if (stat >> onCpu)
            ns += onCpu;
    }
    closedir(dir);
    return ns / 1e6;
}

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "window_watch: %s\n", what);
    std::exit(2);
}

struct Watched {
    int phase = -1;  // -1: created, not yet mapped as the program's
    int width = 0, height = 0;
    Damage damage = 0;
};

struct Phase {
    double start = 0;
    Window window = 0;
    double mapped = -1, lastPaint = -1;
    int fullPaints = 0;
    std::string sizes;
    std::vector<double> whiteShares;
    long rss = -1, rssAtLastPaint = -1;
    double cpuStart = 0, cpuAtLastPaint = -1;
};

pid_t windowPid(Display* d, Window w) {
    static const Atom pidAtom = XInternAtom(d, "_NET_WM_PID", False);
    Atom type;
    int format;
    unsigned long items, after;
    unsigned char* data = nullptr;
    pid_t pid = 0;
    if (XGetWindowProperty(d, w, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &items, &after,
                           &data) == Success &&
        data && items == 1)
        pid = static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data));
    if (data)
        XFree(data);
    return pid;
}

double whiteShare(Display* d, Window w, int width, int height) {
    XImage* image = XGetImage(d, w, 0, 0, width, height, AllPlanes, ZPixmap);
    if (!image)
        return -1;
    long white = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if ((XGetPixel(image, x, y) & 0xFFFFFF) == 0xFFFFFF)
                ++white;
    XDestroyImage(image);
    return static_cast<double>(white) / (static_cast<double>(width) * height);
}

}  // namespace

pid_t watchedChild = 0;

// A window may be gone before it is watched, or resized under a picture taken of it; any other
// error ends the run, and the program with it.
int ignoreVanishedWindows(Display* d, XErrorEvent* e) {
    if (e->error_code == BadWindow || (e->error_code == BadMatch && e->request_code == X_GetImage))
        return 0;
    char text[256];
    XGetErrorText(d, e->error_code, text, sizeof text);
    std::fprintf(stderr, "X error: %s\n", text);
    if (watchedChild > 0) {
        kill(watchedChild, SIGKILL);
        waitpid(watchedChild, nullptr, 0);
    }
    std::exit(1);
}

int main(int argc, char** argv) {
    int clickX = -1, clickY = -1;
    double settleMs = 400, timeoutMs = 15000;
    bool frames = false, trace = false;
    int i = 1;
    for (; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--") {
            ++i;
            break;
        } else if (a == "--click" && i + 1 < argc) {
            if (std::sscanf(argv[++i], "%d,%d", &clickX, &clickY) != 2)
                fail("--click wants X,Y");
        } else if (a == "--settle" && i + 1 < argc) {
            settleMs = std::atof(argv[++i]);
        } else if (a == "--timeout" && i + 1 < argc) {
            timeoutMs = std::atof(argv[++i]);
        } else if (a == "--frames") {
            frames = true;
        } else if (a == "--trace") {
            trace = true;
        } else {
            fail(
                "usage: window_watch [--click X,Y] [--settle MS] [--timeout MS] [--frames] "
                "[--trace] -- PROGRAM [ARG...]");
        }
    }
    if (i >= argc)
        fail("no program given");

    Display* d = XOpenDisplay(nullptr);
    if (!d)
        fail("no display");
    int damageEvent = 0, damageError = 0, xtestEvent = 0, xtestError = 0, major = 0, minor = 0;
    if (!XDamageQueryExtension(d, &damageEvent, &damageError))
        fail("the display has no DAMAGE extension");
    if (clickX >= 0 && !XTestQueryExtension(d, &xtestEvent, &xtestError, &major, &minor))
        fail("the display has no XTEST extension");
    XSetErrorHandler(ignoreVanishedWindows);
    const Window root = DefaultRootWindow(d);
    XSelectInput(d, root, SubstructureNotifyMask);
    XSync(d, False);

    const double start = nowMs();
    const pid_t child = fork();
    if (child < 0)
        fail("fork failed");
    if (child == 0) {
        execv(argv[i], argv + i);
        _exit(127);
    }
    watchedChild = child;

    std::map<Window, Watched> windows;
    std::vector<Phase> phases(clickX >= 0 ? 2 : 1);
    phases[0].start = start;
    std::size_t current = 0;
    const auto watch = [&](Window w) {
        XSelectInput(d, w, StructureNotifyMask);
        windows.emplace(w, Watched{});
    };
    const auto adopt = [&](Window w, Watched& watched) {
        if (watched.phase >= 0 || windowPid(d, w) != child || phases[current].window != 0)
            return;
        watched.phase = static_cast<int>(current);
        XWindowAttributes a{};
        XGetWindowAttributes(d, w, &a);
        watched.width = a.width;
        watched.height = a.height;
        watched.damage = XDamageCreate(d, w, XDamageReportRawRectangles);
        phases[current].window = w;
        phases[current].mapped = nowMs() - phases[current].start;
    };

    bool failed = false;
    while (true) {
        const double t = nowMs();
        Phase& phase = phases[current];
        if (t - start > timeoutMs) {
            failed = true;
            std::fprintf(stderr, "window_watch: timed out in phase %zu\n", current);
            break;
        }
        const bool settled = phase.lastPaint >= 0 && t - (phase.start + phase.lastPaint) > settleMs;
        if (settled) {
            phase.rss = peakRssKb(child);
            if (current + 1 == phases.size())
                break;
            Window unused;
            int rootX = 0, rootY = 0;
            XTranslateCoordinates(d, phase.window, root, clickX, clickY, &rootX, &rootY, &unused);
            XTestFakeMotionEvent(d, -1, rootX, rootY, CurrentTime);
            XSync(d, False);
            ++current;
            phases[current].cpuStart = cpuMs(child);
            phases[current].start = nowMs();
            XTestFakeButtonEvent(d, 1, True, CurrentTime);
            XTestFakeButtonEvent(d, 1, False, CurrentTime);
            XFlush(d);
            continue;
        }
        if (!XPending(d)) {
            pollfd p{ConnectionNumber(d), POLLIN, 0};
            poll(&p, 1, 10);
            int status = 0;
            if (waitpid(child, &status, WNOHANG) == child) {
                std::fprintf(stderr, "window_watch: the program ended early\n");
                return 2;
            }
            continue;
        }
        XEvent e;
        XNextEvent(d, &e);
        if (e.type == CreateNotify && e.xcreatewindow.parent == root) {
            watch(e.xcreatewindow.window);
        } else if (e.type == MapNotify) {
            const auto it = windows.find(e.xmap.window);
            if (it != windows.end())
                adopt(it->first, it->second);
            if (trace)
                std::fprintf(stderr, "%8.2f map %lx\n", nowMs() - start, e.xmap.window);
        } else if (e.type == ConfigureNotify) {
            const auto it = windows.find(e.xconfigure.window);
            if (it != windows.end()) {
                it->second.width = e.xconfigure.width;
                it->second.height = e.xconfigure.height;
                if (trace)
                    std::fprintf(stderr, "%8.2f configure %lx %dx%d\n", nowMs() - start,
                                 e.xconfigure.window, e.xconfigure.width, e.xconfigure.height);
            }
        } else if (e.type == damageEvent + XDamageNotify) {
            const auto* de = reinterpret_cast<const XDamageNotifyEvent*>(&e);
            const auto it = windows.find(de->drawable);
            // A window of a phase already settled (the entry window under the click) no longer
            // counts.
            if (it == windows.end() || it->second.phase != static_cast<int>(current))
                continue;
            Watched& w = it->second;
            Phase& owner = phases[static_cast<std::size_t>(w.phase)];
            owner.lastPaint = nowMs() - owner.start;
            owner.rssAtLastPaint = peakRssKb(child);
            owner.cpuAtLastPaint = cpuMs(child);
            const long area = static_cast<long>(de->area.width) * de->area.height;
            if (trace)
                std::fprintf(stderr, "%8.2f damage %lx %d,%d %dx%d\n", nowMs() - start,
                             de->drawable, de->area.x, de->area.y, de->area.width, de->area.height);
            if (area * 10 >= static_cast<long>(w.width) * w.height * 9) {
                ++owner.fullPaints;
                char size[32];
                std::snprintf(size, sizeof size, "%s%dx%d", owner.sizes.empty() ? "" : ",",
                              de->area.width, de->area.height);
                owner.sizes += size;
                if (frames)
                    owner.whiteShares.push_back(whiteShare(d, it->first, w.width, w.height));
            }
        }
    }

    kill(child, SIGTERM);
    for (int n = 0; n < 200; ++n) {
        if (waitpid(child, nullptr, WNOHANG) == child)
            break;
        if (n == 199) {
            kill(child, SIGKILL);
            waitpid(child, nullptr, 0);
        }
        usleep(10000);
    }
    if (failed)
        return 1;
    for (std::size_t n = 0; n < phases.size(); ++n) {
        const Phase& p = phases[n];
        std::printf(
            "%s map=%.2f last=%.2f full_paints=%d sizes=%s rss_kb=%ld rss_last_kb=%ld "
            "cpu_ms=%.2f",
            n == 0 ? "start" : "open", p.mapped, p.lastPaint, p.fullPaints,
            p.sizes.empty() ? "-" : p.sizes.c_str(), p.rss, p.rssAtLastPaint,
            p.cpuAtLastPaint - p.cpuStart);
        if (!p.whiteShares.empty()) {
            std::printf(" white=");
            for (std::size_t k = 0; k < p.whiteShares.size(); ++k)
                std::printf("%s%.3f", k ? "," : "", p.whiteShares[k]);
        }
        std::printf("\n");
    }
    XCloseDisplay(d);
    return 0;
}
