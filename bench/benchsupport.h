#pragma once

// What the benchmarks share: the process's peak memory and processor time, and a generated world
// written by a child process, so the generator's memory does not count against what is measured.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <QString>
#include <cstdint>
#include <cstdio>

#include "core/base/errors.h"
#include "core/game/savegamedatabase.h"
#include "mkgame/worldgenerator.h"

namespace bench {

inline int64_t peakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// User and system time of this process so far: on a shared machine the wall clock also counts the
// time other processes held the processor.
inline double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

inline bool generateInChild(const mkgame::WorldOptions& options, const QString& path) {
    const pid_t child = fork();
    if (child < 0) return false;
    if (child == 0) {
        const mkgame::GeneratedWorld world = mkgame::generateWorld(options);
        QFile file(path);
        const bool written =
            file.open(QIODevice::WriteOnly) && file.write(world.saveGame) == world.saveGame.size();
        _exit(written ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Loads the game into the database; says why on standard error and gives false where it fails.
inline bool loadGame(varrow::SaveGameDatabase& db, const QString& path) {
    db.fileName = path;
    try {
        db.load();
        return true;
    } catch (const varrow::VarrowError& e) {
        std::fprintf(stderr, "load failed: %s\n", e.what());
        return false;
    }
}

}  // namespace bench
