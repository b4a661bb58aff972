// varrow-mkgame: writes a deterministic synthetic saved game and prints what it holds.
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QString>
#include <cstdio>
#include <cstring>
#include <stdexcept>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include "worldgenerator.h"

namespace {

const char Usage[] =
    "usage: varrow-mkgame OUT.fm [--people N] [--db-version V] [--seed S] [--advance DAYS] [--hard-names]\n"
    "       [--force]\n"
    "  OUT.fm must not exist yet; --force replaces it.\n"
    "  --advance writes the same game DAYS later: players developed, a few retired, youth taken in.\n"
    "  --hard-names mixes names that collate in awkward ways (case, accents, apostrophes, hyphens,\n"
    "  spaces, empty, other scripts) among the rest.\n";

// A whole decimal number within lo and hi, or false.
bool parseNumber(const char* text, long long lo, long long hi, long long& value) {
    // toLongLong clears ok for letters after the digits, for a fraction and for a number too large
    // for 64 bits, so "12x" is refused and not read as 12.
    bool ok = false;
    value = QString::fromLatin1(text).toLongLong(&ok);
    return ok && value >= lo && value <= hi;
}

}  // namespace

// Exit codes tell failures apart: 2 for a bad command line, 1 for a file that may not or cannot be
// written, 0 for success. The summary goes to stdout only after the file is committed; errors go
// to stderr.
int main(int argc, char** argv) {
    // The output name has to come first, so a leading dash here means it was left out.
    if (argc < 2 || argv[1][0] == '-') {
        std::fputs(Usage, stderr);
        return 2;
    }
    mkgame::WorldOptions options;
    bool force = false;
    // Options come as pairs of name and value, hence the step of two. A flag without a value steps
    // i back by one first: --force at 2 sets i to 1, and the loop moves on to 3.
    for (int i = 2; i < argc; i += 2) {
        if (std::strcmp(argv[i], "--force") == 0) {
            force = true;
            --i;
            continue;
        }
        if (std::strcmp(argv[i], "--hard-names") == 0) {
            options.hardNames = true;
            --i;
            continue;
        }
        long long value = 0;
        const bool hasValue = i + 1 < argc;
        // The range check is part of each condition, so a known option with a missing or
        // out-of-range value falls through to the same error as an unknown one.
        if (hasValue && std::strcmp(argv[i], "--people") == 0 &&
            parseNumber(argv[i + 1], mkgame::MinimumPeople, mkgame::MaximumPeople, value)) {
            options.people = static_cast<int32_t>(value);
        } else if (hasValue && std::strcmp(argv[i], "--db-version") == 0 &&
                   parseNumber(argv[i + 1], mkgame::OldestVersion, mkgame::NewestVersion, value)) {
            options.version = static_cast<int16_t>(value);
        } else if (hasValue && std::strcmp(argv[i], "--seed") == 0 &&
                   parseNumber(argv[i + 1], 0, INT64_MAX, value)) {
            options.seed = static_cast<uint64_t>(value);
        } else if (hasValue && std::strcmp(argv[i], "--advance") == 0 &&
                   parseNumber(argv[i + 1], 0, mkgame::MaximumAdvance, value)) {
            options.advanceDays = static_cast<int32_t>(value);
        } else {
            std::fprintf(stderr, "varrow-mkgame: bad argument %s\n%s", argv[i], Usage);
            std::fprintf(stderr, "  N from %d to %d, V from %d to %d, S a number from 0, DAYS from 0 to %d\n",
                         mkgame::MinimumPeople, mkgame::MaximumPeople, mkgame::OldestVersion,
                         mkgame::NewestVersion, mkgame::MaximumAdvance);
            return 2;
        }
    }

    // A saved game is somebody's work: an existing file is replaced only when asked to.
    const QString fileName = QFile::decodeName(argv[1]);
    // Checked before the world is generated, so a refusal costs no work.
    if (!force && QFileInfo(fileName).exists()) {
        std::fprintf(stderr, "varrow-mkgame: %s exists; pass --force to replace it\n", argv[1]);
        return 1;
    }
    const mkgame::GeneratedWorld world = mkgame::generateWorld(options);
    // QSaveFile gathers the bytes in a temporary file and swaps it in at commit(), so a failed
    // write keeps the earlier file. Where no temporary file can be created, the fallback writes to
    // the target itself.
    QSaveFile file(fileName);
    file.setDirectWriteFallback(true);
    // A short write counts as a failure, and commit() is then not reached.
    if (!file.open(QIODevice::WriteOnly) || file.write(world.saveGame) != world.saveGame.size() ||
        !file.commit()) {
        std::fprintf(stderr, "varrow-mkgame: cannot write %s: %s\n", argv[1], qPrintable(file.errorString()));
        return 1;
    }
#ifdef _WIN32
    // The summary's lines end as on Linux: a line feed, not Windows' CR LF.
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    std::fputs(mkgame::summaryText(world.summary).toUtf8().constData(), stdout);
    return 0;
}
