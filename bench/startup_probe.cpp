// Starts a program and times it until one pixel of the screen turns a given
// colour, which is when the program's first painted window has reached the
// screen; then reports its peak memory and stops it.
//
//   startup_probe X Y RRGGBB SETTLE_MS -- PROGRAM [ARGS...]
//
// Prints one line:
//   startup_ms=... cpu_ms=... created_ms=... mapped_ms=... hwm_kib=... rss_kib=... poll_us=... start_abs_ms=...
// startup_ms: from just before fork() to the first reply of the X server
//   showing the colour at X,Y (the screen's own contents: the root window's
//   image, which Xvfb keeps in memory).
// cpu_ms: the CPU time the program had used by then, all threads (the
//   scheduler's accounting in /proc/PID/task/*/schedstat).
// created_ms: to the first window the program created on the root (with Qt,
//   its connection's helper windows, made as soon as it has connected).
// mapped_ms: to the first window mapped on the root (the window manager's
//   frame around the program's window) after that.
// hwm_kib, rss_kib: VmHWM and VmRSS of the program SETTLE_MS after the colour
//   appeared.
// poll_us: the mean time between two reads of the pixel, which bounds the
//   resolution of startup_ms (a read is one round trip to the X server).
// start_abs_ms: the start, on the CLOCK_MONOTONIC clock, for comparing with
//   times the program itself reads from that clock.
#include <xcb/xcb.h>

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

double Now() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

void SleepMicroseconds(long us) {
    timespec t{us / 1000000, (us % 1000000) * 1000};
    nanosleep(&t, nullptr);
}

std::uint32_t Channel(unsigned value, std::uint32_t mask) {
    if (!mask) return 0;
    int shift = 0, bits = 0;
    while (!((mask >> shift) & 1u)) ++shift;
    while ((mask >> (shift + bits)) & 1u) ++bits;
    return ((bits >= 8 ? value << (bits - 8) : value >> (8 - bits)) << shift) & mask;
}

const xcb_visualtype_t* RootVisual(const xcb_screen_t* screen) {
    for (auto depths = xcb_screen_allowed_depths_iterator(screen); depths.rem; xcb_depth_next(&depths))
        for (auto visuals = xcb_depth_visuals_iterator(depths.data); visuals.rem; xcb_visualtype_next(&visuals))
            if (visuals.data->visual_id == screen->root_visual) return visuals.data;
    return nullptr;
}

struct Screen {
    xcb_connection_t* connection;
    xcb_window_t root;
    std::uint32_t mask;
    bool lsbFirst;
    int x, y;
};

// The pixel at x,y as the screen shows it, masked to its colour bits.
bool ReadPixel(const Screen& s, std::uint32_t& pixel) {
    xcb_get_image_reply_t* reply = xcb_get_image_reply(
        s.connection, xcb_get_image(s.connection, XCB_IMAGE_FORMAT_Z_PIXMAP, s.root, static_cast<std::int16_t>(s.x),
                                    static_cast<std::int16_t>(s.y), 1, 1, ~0u),
        nullptr);
    if (!reply) return false;
    const std::uint8_t* data = xcb_get_image_data(reply);
    const int length = xcb_get_image_data_length(reply);
    std::uint32_t value = 0;
    for (int i = 0; i < length && i < 4; ++i)
        value |= static_cast<std::uint32_t>(data[i]) << (s.lsbFirst ? 8 * i : 8 * (length - 1 - i));
    std::free(reply);
    pixel = value & s.mask;
    return true;
}

long StatusKiB(pid_t pid, const char* field) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    const std::string prefix = std::string(field) + ":";
    while (std::getline(status, line))
        if (line.rfind(prefix, 0) == 0) return std::strtol(line.c_str() + prefix.size(), nullptr, 10);
    return -1;
}

// CPU time the program has used so far, all its threads, from the
// scheduler's own accounting (nanoseconds).
double CpuMs(pid_t pid) {
    const std::string dir = "/proc/" + std::to_string(pid) + "/task";
    double total = 0;
    if (DIR* tasks = opendir(dir.c_str())) {
        while (dirent* task = readdir(tasks)) {
            if (task->d_name[0] == '.') continue;
            std::ifstream schedstat(dir + "/" + task->d_name + "/schedstat");
            double ns = 0;
            if (schedstat >> ns) total += ns / 1e6;
        }
        closedir(tasks);
    }
    return total;
}

void Stop(pid_t pid) {
    kill(pid, SIGTERM);
    for (int i = 0; i < 200; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) return;
        SleepMicroseconds(10000);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

int Usage() {
    std::fprintf(stderr, "usage: startup_probe X Y RRGGBB SETTLE_MS -- PROGRAM [ARGS...]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 7 || std::strcmp(argv[5], "--") != 0) return Usage();
    const int x = std::atoi(argv[1]), y = std::atoi(argv[2]);
    const unsigned long rgb = std::strtoul(argv[3], nullptr, 16);
    const long settleMs = std::atol(argv[4]);

    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "startup_probe: cannot open the display\n");
        return 2;
    }
    const xcb_setup_t* setup = xcb_get_setup(connection);
    const xcb_screen_t* screen = xcb_setup_roots_iterator(setup).data;
    const xcb_visualtype_t* visual = RootVisual(screen);
    if (!visual) return 2;
    Screen s{connection, screen->root, visual->red_mask | visual->green_mask | visual->blue_mask,
             setup->image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST, x, y};
    const std::uint32_t wanted = Channel((rgb >> 16) & 0xff, visual->red_mask) |
                                 Channel((rgb >> 8) & 0xff, visual->green_mask) |
                                 Channel(rgb & 0xff, visual->blue_mask);

    // Windows created and mapped on the root are reported to every client
    // that asks, alongside the window manager.
    const std::uint32_t events[] = {XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY};
    xcb_change_window_attributes(connection, s.root, XCB_CW_EVENT_MASK, events);

    // A run starts from a screen that does not show the colour there.
    std::uint32_t pixel = 0;
    const double clearBy = Now() + 10000;
    while (ReadPixel(s, pixel) && pixel == wanted) {
        if (Now() > clearBy) {
            std::fprintf(stderr, "startup_probe: the pixel at %d,%d already shows %06lx\n", x, y, rgb);
            return 2;
        }
        SleepMicroseconds(10000);
    }
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) std::free(event);

    const double start = Now();
    const pid_t pid = fork();
    if (pid < 0) return 2;
    if (pid == 0) {
        dup2(2, 1);  // the program's output is not the result line
        execvp(argv[6], argv + 6);
        std::fprintf(stderr, "startup_probe: cannot run %s\n", argv[6]);
        _exit(127);
    }

    double created = -1, mapped = -1, painted = -1, cpu = -1;
    long polls = 0;
    const double giveUp = start + 60000;
    while (painted < 0) {
        if (!ReadPixel(s, pixel)) {
            std::fprintf(stderr, "startup_probe: lost the display\n");
            Stop(pid);
            return 2;
        }
        ++polls;
        // Events that the server sent before this reply: they happened first.
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            const int type = event->response_type & 0x7f;
            if (type == XCB_CREATE_NOTIFY && created < 0) created = Now() - start;
            if (type == XCB_MAP_NOTIFY && created >= 0 && mapped < 0) mapped = Now() - start;
            std::free(event);
        }
        if (pixel == wanted) {
            painted = Now() - start;
            cpu = CpuMs(pid);
            break;
        }
        if (waitpid(pid, nullptr, WNOHANG) == pid) {
            std::fprintf(stderr, "startup_probe: %s exited before its window was painted\n", argv[6]);
            return 1;
        }
        if (Now() > giveUp) {
            std::fprintf(stderr, "startup_probe: no %06lx at %d,%d within 60 s\n", rgb, x, y);
            Stop(pid);
            return 1;
        }
        SleepMicroseconds(100);
    }
    const double pollUs = painted * 1e3 / static_cast<double>(polls);

    SleepMicroseconds(settleMs * 1000);
    const long hwm = StatusKiB(pid, "VmHWM"), rss = StatusKiB(pid, "VmRSS");
    Stop(pid);
    std::printf("startup_ms=%.2f cpu_ms=%.2f created_ms=%.2f mapped_ms=%.2f hwm_kib=%ld rss_kib=%ld poll_us=%.0f "
                "start_abs_ms=%.3f\n",
                painted, cpu, created, mapped, hwm, rss, pollUs, start);
    xcb_disconnect(connection);
    return 0;
}
