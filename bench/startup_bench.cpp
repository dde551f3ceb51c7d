// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Whole-process figures of Klangvik against a bare Qt window, on the X display
// in $DISPLAY (a window manager running): the time from launch to the first
// viewable window of the program, its resident memory 1.5 s after that, and the
// CPU time it uses over the following seconds of idling. The two programs run
// in turn (A B A B ...); the medians and their ratios are printed against the
// targets.
//
// usage: startup_bench [--runs N] [--idle SECONDS] <klangvik> <bare_window>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

// Passed to posix_spawn so that each program inherits this process's environment, $DISPLAY
// included.
extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// Klangvik's median launch may be at most 1.2 times the bare window's.
constexpr double LaunchRatioTarget = 1.2;
constexpr double ExtraMemoryTargetMb = 8;
constexpr double IdleCpuTargetPercent = 0.5;
// Launch times are only as fine as this poll interval plus the time of one window scan.
constexpr auto PollInterval = 2ms;
constexpr auto MemoryDelay = 1500ms;
// A program with no matching window after this long is ended, and the run fails.
constexpr auto GiveUpAfter = 20s;

// Every error, a usage error included, ends the bench with status 2.
[[noreturn]] void fail(const std::string& message) {
    std::fprintf(stderr, "startup_bench: %s\n", message.c_str());
    std::exit(2);
}

struct Program {
    std::string label;
    std::string path;
    // Compared byte for byte with the window's WM_NAME, so it must match exactly.
    std::string title;  // of the window whose appearance ends the launch
};

struct Figures {
    double launchMs = 0;
    double rssMb = 0;
    double idleCpuPercent = 0;
};

// Finds viewable windows by title: top-level ones and those the window
// manager has put into a frame.
class Display {
public:
    // A null display name makes xcb use $DISPLAY; only the first screen's root is searched.
    Display() : m_conn(xcb_connect(nullptr, nullptr)) {
        if (xcb_connection_has_error(m_conn))
            fail("cannot open the X display in $DISPLAY");
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_conn)).data->root;
    }
    ~Display() { xcb_disconnect(m_conn); }
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    // Looks two levels deep: the root's children, then their children, where a reparenting window
    // manager puts a client window inside its frame. Names are read up to 256 32-bit units, which
    // is 1,024 bytes.
    bool hasViewableWindow(const std::string& title) {
        std::vector<xcb_window_t> windows = children({m_root});
        const std::vector<xcb_window_t> framed = children(windows);
        windows.insert(windows.end(), framed.begin(), framed.end());

        // Requests are sent together and answered together: one round trip each.
        std::vector<xcb_get_window_attributes_cookie_t> attributes;
        for (xcb_window_t w : windows)
            attributes.push_back(xcb_get_window_attributes(m_conn, w));
        std::vector<xcb_window_t> viewable;
        for (size_t i = 0; i < windows.size(); ++i) {
            auto* reply = xcb_get_window_attributes_reply(m_conn, attributes[i], nullptr);
            // A null reply, such as for a window that has just been destroyed, is simply skipped.
            if (reply && reply->map_state == XCB_MAP_STATE_VIEWABLE)
                viewable.push_back(windows[i]);
            free(reply);
        }
        // Only windows that are viewable have their names requested.
        std::vector<xcb_get_property_cookie_t> names;
        for (xcb_window_t w : viewable)
            names.push_back(xcb_get_property(m_conn, 0, w, XCB_ATOM_WM_NAME,
                                             XCB_GET_PROPERTY_TYPE_ANY, 0, 256));
        bool found = false;
        // The loop goes on after a match, so every reply is fetched and freed.
        for (auto cookie : names) {
            auto* reply = xcb_get_property_reply(m_conn, cookie, nullptr);
            if (reply) {
                const auto* value = static_cast<const char*>(xcb_get_property_value(reply));
                found |= std::string(value, xcb_get_property_value_length(reply)) == title;
            }
            free(reply);
        }
        return found;
    }

private:
    // Sends one query-tree request per parent before waiting for any reply; parents that are gone
    // add no children.
    std::vector<xcb_window_t> children(const std::vector<xcb_window_t>& parents) {
        std::vector<xcb_query_tree_cookie_t> cookies;
        for (xcb_window_t w : parents)
            cookies.push_back(xcb_query_tree(m_conn, w));
        std::vector<xcb_window_t> result;
        for (auto cookie : cookies) {
            auto* reply = xcb_query_tree_reply(m_conn, cookie, nullptr);
            if (reply) {
                const xcb_window_t* c = xcb_query_tree_children(reply);
                result.insert(result.end(), c, c + xcb_query_tree_children_length(reply));
            }
            free(reply);
        }
        return result;
    }

    xcb_connection_t* m_conn;
    xcb_window_t m_root;
};

std::string readFile(const std::string& path) {
    // A file that cannot be opened yields an empty string.
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// VmRSS is in kB, so "VmRSS: 51200 kB" gives 50.0 MB.
double residentMb(pid_t pid) {
    const std::string status = readFile("/proc/" + std::to_string(pid) + "/status");
    const size_t at = status.find("VmRSS:");
    if (at == std::string::npos)
        fail("no VmRSS for process " + std::to_string(pid));
    return std::strtod(status.c_str() + at + 6, nullptr) / 1024;  // kB
}

// User plus system time of all the process's threads, in seconds.
double cpuSeconds(pid_t pid) {
    const std::string stat = readFile("/proc/" + std::to_string(pid) + "/stat");
    // The fields after the command name, which may itself hold blanks: state
    // is field 3, utime and stime are fields 14 and 15.
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    double ticks = 0;
    // Counting starts at 3 because the text begins at the state field. For example, utime 30 and
    // stime 10 at 100 ticks per second give 0.4 s.
    for (int n = 3; n <= 15 && fields >> field; ++n) {
        if (n >= 14)
            ticks += std::stod(field);
    }
    return ticks / double(sysconf(_SC_CLK_TCK));
}

double secondsSince(Clock::time_point t) {
    return std::chrono::duration<double>(Clock::now() - t).count();
}

// Spawns the program, polls until its window is viewable, reads its memory 1.5 s later, measures
// its CPU over `idle`, then terminates and reaps it.
Figures measure(const Program& program, Display& display, std::chrono::seconds idle) {
    char* argv[] = {const_cast<char*>(program.path.c_str()), nullptr};
    // The programs' own messages would only break up the table.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    // Standard output is opened on /dev/null, and standard error is then made a copy of it.
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&quiet, STDOUT_FILENO, STDERR_FILENO);
    pid_t pid = 0;
    // The clock starts before the spawn, so the spawn itself counts toward the launch time.
    const Clock::time_point launched = Clock::now();
    const int spawned = posix_spawn(&pid, program.path.c_str(), &quiet, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0)
        fail("cannot start " + program.path);
    // Waiting after SIGTERM reaps the child, so it is gone before the next program starts.
    const auto end = [pid] {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    };

    while (!display.hasViewableWindow(program.title)) {
        // WNOHANG only reaps a child that has already exited; a running child returns 0 and the
        // polling goes on.
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            fail(program.path + " ended before its window \"" + program.title + "\" showed");
        if (Clock::now() - launched > GiveUpAfter) {
            // The child is ended before fail() exits, so it does not outlive the bench.
            end();
            fail("no window \"" + program.title + "\" from " + program.path);
        }
        std::this_thread::sleep_for(PollInterval);
    }
    Figures figures;
    figures.launchMs = secondsSince(launched) * 1000;
    const Clock::time_point shown = Clock::now();

    // Sleeping until a fixed point after `shown` keeps the delay at 1.5 s, whatever the code after
    // the launch took.
    std::this_thread::sleep_until(shown + MemoryDelay);
    figures.rssMb = residentMb(pid);

    const double cpuBefore = cpuSeconds(pid);
    const Clock::time_point idleStart = Clock::now();
    std::this_thread::sleep_for(idle);
    // Divides by the measured time, not by `idle`, because the sleep can overrun. For example,
    // 0.05 s of CPU over 10 s gives 0.5%.
    figures.idleCpuPercent = (cpuSeconds(pid) - cpuBefore) / secondsSince(idleStart) * 100;
    end();
    return figures;
}

// An even count averages the two middle values: {3, 1, 4, 2} gives 2.5. The count is never zero
// here, because runs is at least 1.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Each figure's median is taken on its own, so the three medians may come from different runs.
Figures medians(const std::vector<Figures>& runs) {
    std::vector<double> launch, rss, cpu;
    for (const Figures& f : runs) {
        launch.push_back(f.launchMs);
        rss.push_back(f.rssMb);
        cpu.push_back(f.idleCpuPercent);
    }
    return {median(launch), median(rss), median(cpu)};
}

const char* verdict(bool met) {
    return met ? "met" : "MISSED";
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 5;
    long idleSeconds = 10;
    std::vector<std::string> paths;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option given without its value is kept as a path, and the path count check then
        // rejects it; a non-numeric count gives 0, which is also rejected.
        if (arg == "--runs" && i + 1 < argc)
            runs = std::atoi(argv[++i]);
        else if (arg == "--idle" && i + 1 < argc)
            idleSeconds = std::atol(argv[++i]);
        else
            paths.push_back(arg);
    }
    if (paths.size() != 2 || runs < 1 || idleSeconds < 1)
        fail("usage: startup_bench [--runs N] [--idle SECONDS] <klangvik> <bare_window>");

    // These titles must match the window titles that the two programs set.
    const Program programs[] = {{"klangvik", paths[0], "Klangvik"},
                                {"bare", paths[1], "Bare Qt window"}};
    Display display;
    std::vector<Figures> results[2];
    const long ticksPerSecond = sysconf(_SC_CLK_TCK);
    std::printf("%d runs each, interleaved; CPU over %ld s of idling (resolution %.2f%%)\n\n", runs,
                idleSeconds, 100.0 / double(ticksPerSecond * idleSeconds));
    std::printf("%-4s %-9s %12s %10s %12s\n", "run", "program", "launch (ms)", "RSS (MB)",
                "idle CPU (%)");
    // The runs alternate between the programs, so any slow drift in the machine affects both
    // alike.
    for (int run = 1; run <= runs; ++run) {
        for (int p = 0; p < 2; ++p) {
            const Figures f = measure(programs[p], display, std::chrono::seconds(idleSeconds));
            results[p].push_back(f);
            std::printf("%-4d %-9s %12.1f %10.1f %12.2f\n", run, programs[p].label.c_str(),
                        f.launchMs, f.rssMb, f.idleCpuPercent);
            std::fflush(stdout);
            std::this_thread::sleep_for(500ms);  // the window manager forgets the last one
        }
    }

    const Figures k = medians(results[0]), b = medians(results[1]);
    std::printf("\n%-9s %12s %10s %12s\n", "median", "launch (ms)", "RSS (MB)", "idle CPU (%)");
    for (const auto& [label, f] : {std::pair{"klangvik", k}, std::pair{"bare", b}})
        std::printf("%-9s %12.1f %10.1f %12.2f\n", label, f.launchMs, f.rssMb, f.idleCpuPercent);

    // The ratio and the difference compare medians, not single runs.
    const double launchRatio = k.launchMs / b.launchMs;
    const double extraMb = k.rssMb - b.rssMb;
    std::printf("\nlaunch to first window: %.2fx the bare window's (target at most %.1fx): %s\n",
                launchRatio, LaunchRatioTarget, verdict(launchRatio <= LaunchRatioTarget));
    std::printf(
        "resident memory: %+.1f MB over the bare window's, %.2fx (target at most +%.0f MB): %s\n",
        extraMb, k.rssMb / b.rssMb, ExtraMemoryTargetMb, verdict(extraMb <= ExtraMemoryTargetMb));
    std::printf("idle CPU: %.2f%% of one core (target at most %.1f%%): %s\n", k.idleCpuPercent,
                IdleCpuTargetPercent, verdict(k.idleCpuPercent <= IdleCpuTargetPercent));
    return 0;
}
