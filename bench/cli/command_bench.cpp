// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// Start-to-exit times of a few commands, each started afresh RUNS times in rotating order with
// its output thrown away: prints each one's median and, for every command after the first,
// its time against the first one, the reference (the median of each round's own ratio, which
// the machine's load moves less, and the ratio of the medians). A command that fails stops
// the bench.
//   command_bench RUNS -- NAME PROGRAM [ARGS...] -- NAME PROGRAM [ARGS...] ...
#include <fcntl.h>
#include <spawn.h>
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

struct Command {
    std::string name;
    std::vector<std::string> argv;
    std::vector<double> times;
};

long long MonotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

double TimeOnce(const Command& command) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    for (const auto& arg : command.argv) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);

    const long long start = MonotonicNs();
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) throw std::runtime_error("cannot start " + command.argv[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    const long long end = MonotonicNs();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(command.name + " failed (status " + std::to_string(status) + ")");
    return (end - start) / 1e6;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 5 || std::string(argv[2]) != "--") {
        std::fprintf(stderr, "usage: %s RUNS -- NAME PROGRAM [ARGS...] -- ...\n", argv[0]);
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    std::vector<Command> commands;
    for (int i = 2; i < argc; ++i) {
        if (std::string(argv[i]) == "--") {
            commands.emplace_back();
            continue;
        }
        Command& command = commands.back();
        if (command.name.empty())
            command.name = argv[i];
        else
            command.argv.push_back(argv[i]);
    }
    for (const Command& command : commands)
        if (command.argv.empty()) {
            std::fprintf(stderr, "%s: no program given\n", command.name.c_str());
            return 2;
        }
    if (runs < 1 || commands.size() < 2) {
        std::fprintf(stderr, "%s: RUNS must be positive and two commands given\n", argv[0]);
        return 2;
    }

    try {
        // One start of each first, for the page cache.
        for (const Command& command : commands) TimeOnce(command);
        const std::size_t n = commands.size();
        std::vector<std::vector<double>> ratios(n);
        for (int round = 0; round < runs; ++round) {
            std::vector<double> seen(n);
            for (std::size_t k = 0; k < n; ++k) {
                const std::size_t i = (round + k) % n;
                seen[i] = TimeOnce(commands[i]);
                commands[i].times.push_back(seen[i]);
            }
            for (std::size_t i = 1; i < n; ++i) ratios[i].push_back(seen[i] / seen[0]);
        }
        const double reference = Median(commands[0].times);
        std::printf("%-32s %8.2f ms  (median of %d starts)\n", commands[0].name.c_str(), reference,
                    runs);
        for (std::size_t i = 1; i < n; ++i) {
            const double median = Median(commands[i].times);
            std::printf("%-32s %8.2f ms  %.3f x the first round by round, %.3f x of the medians\n",
                        commands[i].name.c_str(), median, Median(ratios[i]), median / reference);
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "command_bench: %s\n", error.what());
        return 1;
    }
    return 0;
}
