// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs one command and prints, on one line, its wall time and its processor time
// (user and system) in milliseconds, and its peak resident memory in KiB, as the
// kernel counted them for that child.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: mesure COMMAND [ARG]...\n");
        return 2;
    }
    const auto debut = std::chrono::steady_clock::now();
    const pid_t enfant = fork();
    if (enfant < 0) {
        std::perror("fork");
        return 2;
    }
    if (enfant == 0) {
        execvp(argv[1], argv + 1);
        std::perror("execvp");
        _exit(127);
    }
    int etat = 0;
    rusage usage{};
    if (wait4(enfant, &etat, 0, &usage) < 0) {
        std::perror("wait4");
        return 2;
    }
    const auto fin = std::chrono::steady_clock::now();
    if (!WIFEXITED(etat) || WEXITSTATUS(etat) != 0) {
        std::fprintf(stderr, "mesure: %s failed\n", argv[1]);
        return 1;
    }
    const double mur = std::chrono::duration<double, std::milli>(fin - debut).count();
    const auto ms = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_usec) / 1000.0;
    };
    std::printf("%.2f %.2f %ld\n", mur, ms(usage.ru_utime) + ms(usage.ru_stime), usage.ru_maxrss);
    return 0;
}
