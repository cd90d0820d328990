// Start-up to the first painted frame and peak memory of the program against a bare Qt
// window of the same size and widget count, each started afresh RUNS times in turn; prints
// the medians against the bare window as it is and against the same window with one-letter
// labels, which pays for setting up the fonts as any window that shows text does. The Qt
// platform (offscreen, xcb) is the one the environment selects.
//   startup_bench PROGRAM_PROBE BARE_WINDOW [RUNS]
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

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s PROGRAM_PROBE BARE_WINDOW [RUNS]\n", argv[0]);
        return 2;
    }
    const int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 40;
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    try {
        // One start of each to warm the file cache; it also gives the program's window
        // size and widget count, which the bare window copies.
        const Run shape = Measure({argv[1]});
        const std::vector<std::string> bare = {argv[2], std::to_string(shape.width),
                                               std::to_string(shape.height),
                                               std::to_string(shape.widgets)};
        Measure(bare);
        std::vector<std::string> labels = bare;
        labels.push_back("labels");

        std::vector<double> programMs, bareMs, programMiB, bareMiB, labelsMs, labelsMiB;
        for (int i = 0; i < runs; ++i) {
            // Alternate which goes first, so that neither always follows the other.
            for (int k = 0; k < 2; ++k) {
                if ((i + k) % 2 == 0) {
                    const Run run = Measure({argv[1]});
                    programMs.push_back(run.startupMs);
                    programMiB.push_back(run.maxRssMiB);
                } else {
                    const Run run = Measure(bare);
                    bareMs.push_back(run.startupMs);
                    bareMiB.push_back(run.maxRssMiB);
                }
            }
            const Run run = Measure(labels);
            labelsMs.push_back(run.startupMs);
            labelsMiB.push_back(run.maxRssMiB);
        }
        const double pMs = Median(programMs), bMs = Median(bareMs), lMs = Median(labelsMs);
        const double pMiB = Median(programMiB), bMiB = Median(bareMiB), lMiB = Median(labelsMiB);
        std::printf("platform %s, window %dx%d with %d widgets, medians of %d starts\n",
                    platform ? platform : "(default)", shape.width, shape.height, shape.widgets,
                    runs);
        const auto compare = [&](const char* yardstick, double ms, double mib) {
            std::printf("  against the %s:\n", yardstick);
            std::printf(
                "    start-up to first frame: quillon %.2f ms, yardstick %.2f ms, "
                "ratio %.3f (target <= 1.05) %s\n",
                pMs, ms, pMs / ms, pMs / ms <= 1.05 ? "ok" : "OVER");
            std::printf(
                "    peak memory (max RSS):   quillon %.2f MiB, yardstick %.2f MiB, "
                "ratio %.3f, difference %+.2f MiB (target <= +1.5) %s\n",
                pMiB, mib, pMiB / mib, pMiB - mib, pMiB - mib <= 1.5 ? "ok" : "OVER");
        };
        compare("bare window (no text)", bMs, bMiB);
        // The bare window shows no text and so never loads a font; every window that shows
        // text pays that much on top of it.
        compare("bare window with one-letter labels", lMs, lMiB);
        std::printf(
            "  what showing text costs on its own (labels against no text): %+.2f ms, "
            "%+.2f MiB\n",
            lMs - bMs, lMiB - bMiB);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "startup_bench: %s\n", e.what());
        return 1;
    }
    return 0;
}
