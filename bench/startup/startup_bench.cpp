// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up to the first painted frame and peak memory of the program against its yardstick:
// the main window's form with the same widgets, fonts and pictures and none of the program's
// own work. Each is started afresh RUNS times in turn with two secondary windows, a bare Qt
// window of the same size and widget count that shows no text and the same window with
// one-letter labels (which pays for setting up the fonts, as any window showing text does);
// prints the medians, the headline against the yardstick with its targets. The Qt platform
// (offscreen, xcb) is the one the environment selects.
//   startup_bench PROGRAM_PROBE YARDSTICK_PROBE BARE_WINDOW [RUNS]     RUNS: 100 unless given
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Run {
    double startupMs;
    double maxRssMiB;
    int widgets, width, height;
};

long long MonotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// Starts the executable, reads the probe's line and collects the process's peak memory.
Run Measure(const std::vector<std::string>& command) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) throw std::runtime_error("pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeFds[1]);
    std::vector<char*> argv;
    for (const auto& arg : command) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);

    const long long start = MonotonicNs();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    if (spawned != 0) {
        close(pipeFds[0]);
        throw std::runtime_error("cannot start " + command[0]);
    }

    std::string output;
    char buffer[256];
    ssize_t got = 0;
    while ((got = read(pipeFds[0], buffer, sizeof buffer)) > 0) output.append(buffer, got);
    close(pipeFds[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);

    long long frameNs = 0;
    Run run{};
    const auto at = output.find("frame_ns ");
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || at == std::string::npos ||
        std::sscanf(output.c_str() + at, "frame_ns %lld widgets %d size %dx%d", &frameNs,
                    &run.widgets, &run.width, &run.height) != 4) {
        throw std::runtime_error(command[0] + " painted no frame (output: \"" + output + "\")");
    }
    run.startupMs = (frameNs - start) / 1e6;
    run.maxRssMiB = usage.ru_maxrss / 1024.0;  // KiB on Linux
    return run;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const auto n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Every start of one window.
struct Series {
    std::vector<std::string> command;
    std::vector<double> ms, mib;

    void Add(const Run& run) {
        ms.push_back(run.startupMs);
        mib.push_back(run.maxRssMiB);
    }
    double Ms() const { return Median(ms); }
    double MiB() const { return Median(mib); }
};

constexpr double kStartupTarget = 1.02;  // at most this many times the yardstick's start-up
constexpr double kMemoryTarget = 0.5;    // at most this many MiB over the yardstick's peak

const char* Verdict(bool met) { return met ? "ok" : "OVER"; }

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s PROGRAM_PROBE YARDSTICK_PROBE BARE_WINDOW [RUNS]\n",
                     argv[0]);
        return 2;
    }
    // Whole sets of four rounds, so that the orders below stay balanced.
    const int runs = (std::max(1, argc > 4 ? std::atoi(argv[4]) : 100) + 3) / 4 * 4;
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    try {
        // One start of each to warm the file cache; the program's also gives its window's
        // size and widget count, which the yardstick must have too and the bare window copies.
        const Run shape = Measure({argv[1]});
        const Run form = Measure({argv[2]});
        if (form.width != shape.width || form.height != shape.height ||
            form.widgets != shape.widgets) {
            throw std::runtime_error(
                "the yardstick's window (" + std::to_string(form.width) + "x" +
                std::to_string(form.height) + ", " + std::to_string(form.widgets) +
                " widgets) is not the program's (" + std::to_string(shape.width) + "x" +
                std::to_string(shape.height) + ", " + std::to_string(shape.widgets) + ")");
        }
        Series program{{argv[1]}, {}, {}};
        Series yardstick{{argv[2]}, {}, {}};
        Series bare{{argv[3], std::to_string(shape.width), std::to_string(shape.height),
                     std::to_string(shape.widgets)},
                    {},
                    {}};
        Series labels{bare.command, {}, {}};
        labels.command.push_back("labels");
        Measure(bare.command);
        Measure(labels.command);

        // Each round starts all four in one of the orders of a balanced Latin square: over
        // four rounds every window starts once in every place and follows every other window
        // exactly once, so that no window gains from what ran just before it.
        Series* windows[] = {&program, &yardstick, &bare, &labels};
        constexpr int kOrders[4][4] = {{0, 1, 3, 2}, {1, 2, 0, 3}, {2, 3, 1, 0}, {3, 0, 2, 1}};
        std::vector<double> roundRatios;
        for (int i = 0; i < runs; ++i) {
            for (const int w : kOrders[i % 4]) {
                Series& series = *windows[w];
                series.Add(Measure(series.command));
            }
            roundRatios.push_back(program.ms.back() / yardstick.ms.back());
        }

        const double pMs = program.Ms(), pMiB = program.MiB();
        const double yMs = yardstick.Ms(), yMiB = yardstick.MiB();
        std::printf("platform %s, window %dx%d with %d widgets, medians of %d starts each\n",
                    platform ? platform : "(default)", shape.width, shape.height, shape.widgets,
                    runs);
        std::printf(
            "  quillon against the yardstick (its form, widgets, fonts and pictures alone):\n");
        // The target is judged on the median of the rounds' own ratios: the program and its
        // yardstick start within a fraction of a second of each other in every round, so
        // the load that other work puts on the machine cancels out. (Two copies of the
        // yardstick came to 0.993-1.019 by the ratio of the medians, 0.993-1.000 by this.)
        const double ratio = Median(roundRatios);
        std::printf(
            "    start-up to first frame: quillon %.2f ms, yardstick %.2f ms; ratio %.3f round "
            "by round, %.3f of the medians (target <= %.2f) %s\n",
            pMs, yMs, ratio, pMs / yMs, kStartupTarget, Verdict(ratio <= kStartupTarget));
        std::printf(
            "    peak memory (max RSS):   quillon %.2f MiB, yardstick %.2f MiB, "
            "difference %+.2f MiB (target <= %+.1f) %s\n",
            pMiB, yMiB, pMiB - yMiB, kMemoryTarget, Verdict(pMiB - yMiB <= kMemoryTarget));

        // The secondary windows: what the form costs over a window of the same size and
        // widget count, with no text and with text.
        const auto secondary = [&](const char* name, const Series& s) {
            std::printf(
                "  %-36s %6.2f ms, %6.2f MiB; quillon %.3f x, %+.2f MiB; "
                "yardstick %.3f x, %+.2f MiB\n",
                name, s.Ms(), s.MiB(), pMs / s.Ms(), pMiB - s.MiB(), yMs / s.Ms(), yMiB - s.MiB());
        };
        secondary("bare window (no text):", bare);
        secondary("bare window with one-letter labels:", labels);
        std::printf(
            "  what showing text costs on its own (labels against no text): %+.2f ms, "
            "%+.2f MiB\n",
            labels.Ms() - bare.Ms(), labels.MiB() - bare.MiB());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "startup_bench: %s\n", e.what());
        return 1;
    }
    return 0;
}
