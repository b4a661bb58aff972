// varrow-cli: loads a saved game read-only, lists its players and writes the list as the Export
// command would. Everything but the argument parsing is the window's own core.
#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>
#endif

#include <QCoreApplication>
#include <QFile>
#include <QString>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "clioptions.h"
#include "core/base/errors.h"
#include "core/base/platform.h"
#include "core/base/version.h"
#include "core/export/exporterfactory.h"
#include "core/export/resultlistsource.h"
#include "core/game/earliersave.h"
#include "core/game/gamesession.h"
#include "core/game/savegamedatabase.h"
#include "core/io/outputfile.h"
#include "core/io/writeguard.h"
#include "core/model/club.h"
#include "core/model/competition.h"
#include "core/model/humanmanagers.h"
#include "core/model/nation.h"
#include "core/model/nonplayingdata.h"
#include "core/model/personcontainer.h"
#include "core/model/persondata.h"
#include "core/model/personname.h"
#include "core/model/playerinfo.h"
#include "core/model/playingdata.h"
#include "core/model/team.h"
#include "core/search/columnlayout.h"
#include "core/search/criteriafile.h"
#include "core/search/myclub.h"
#include "core/search/playerranks.h"
#include "core/search/resultlist.h"
#include "core/search/resultsources.h"
#include "core/search/similarplayers.h"
#include "playercard.h"

using namespace varrow;
using namespace varrow::cli;

namespace {

constexpr int ExitFailure = 1;
constexpr int ExitUsage = 2;

const QString standardOutputName = QStringLiteral("standard output");

[[noreturn]] void raiseStandardOutputError(const QIODevice& output, int errnoValue) {
    const QString reason = failureReason(output, errnoValue);
    throw WriteError(writeFailedMessage(standardOutputName, reason), reason);
}

// A file name that is not valid in the file-name encoding (bytes that are not UTF-8) does not survive
// the trip into a QString. An input is opened here by its bytes and handed on as the descriptor's
// name; an output could only be written under a mangled name, another file, so it is refused.
void reachUndecodableNames(CliOptions& options, const std::map<QString, QByteArray>& undecodable) {
    if (undecodable.empty()) return;
    for (QString* input : {&options.gameFile, &options.langDBFile, &options.criteriaFile,
                           &options.shortlistFile, &options.sinceFile}) {
        const auto it = undecodable.find(*input);
        if (it == undecodable.end()) continue;
#ifdef __linux__
        const int descriptor = ::open(it->second.constData(), O_RDONLY | O_CLOEXEC);
        if (descriptor >= 0) {
            *input = QStringLiteral("/proc/self/fd/%1").arg(descriptor);
            continue;
        }
#endif
    }
    for (const QString* output : {&options.outputFile, &options.saveShortlistFile})
        if (undecodable.count(*output))
            throw UsageError(QStringLiteral("%1: an output's name must be valid in the system's file-name "
                                            "encoding (UTF-8)")
                                 .arg(*output));
}

void printError(const QString& message) {
    std::fprintf(stderr, "varrow-cli: %s\n", message.toUtf8().constData());
}

// Status texts on standard error: on a terminal one line that also shows the progress, otherwise one
// line per text.
class StatusLine {
public:
    StatusLine() : m_terminal(platform::isTerminal(stderr)) {}
    ~StatusLine() {
        if (m_terminal && m_drawn) std::fputs("\r\033[K", stderr);
    }

    void status(const QString& text) {
        m_text = text.toUtf8();
        m_percent = -1;
        if (m_terminal)
            draw();
        else
            std::fprintf(stderr, "%s\n", m_text.constData());
    }
    void progress(int32_t percent) {
        if (!m_terminal || percent == m_percent) return;
        m_percent = percent;
        draw();
    }

private:
    void draw() {
        if (m_percent >= 0)
            std::fprintf(stderr, "\r\033[K%s %d%%", m_text.constData(), m_percent);
        else
            std::fprintf(stderr, "\r\033[K%s", m_text.constData());
        std::fflush(stderr);
        m_drawn = true;
    }

    bool m_terminal;
    bool m_drawn = false;
    QByteArray m_text;
    int32_t m_percent = -1;
};

QByteArray infoText(const SaveGameDatabase& database) {
    struct TableCount {
        const char* name;
        int32_t count;
    };
    const TableCount counts[] = {
        {"Clubs", database.clubs->count()},
        {"Competitions", database.competitions->count()},
        {"Nations", database.nations->count()},
        {"FirstNames", database.firstNames->count()},
        {"SecondNames", database.secondNames->count()},
        {"CommonNames", database.commonNames->count()},
        {"Teams", database.teams->count()},
        {"People", database.people->count()},
        {"PersonData", database.personData->count()},
        {"PlayingData", database.playingData->count()},
        {"NonPlayingData", database.nonPlayingData->count()},
        {"Players", database.people->playerList.count()},
    };
    QString text = QStringLiteral("DatabaseVersion: %1\nGameDate: %2\nGameID: %3\n")
                       .arg(database.databaseVersion)
                       .arg(formatDate(database.gameDate.asDateTime()))
                       .arg(database.gameID);
    for (const TableCount& count : counts)
        text += QStringLiteral("%1: %2\n").arg(QLatin1String(count.name)).arg(count.count);
    for (const HumanManager& manager : findHumanManagers(*database.people)) {
        const QString club = manager.club ? QStringLiteral(" (%1)").arg(manager.club->name) : QString();
        text += QStringLiteral("HumanManager: %1\n").arg(manager.person->displayName() + club);
    }
    return text.toUtf8();
}

// The club of the first human manager who has one: "my club"; nullptr when the game has none.
const Club* myClub(const SaveGameDatabase& database) {
    for (const HumanManager& manager : findHumanManagers(*database.people))
        if (manager.club) return manager.club;
    return nullptr;
}

// What the team search dialog would be given: the text typed into the club search box, then the
// squad entry of that text, or "All Squads".
void chooseSquad(TeamSearch& teams, const CliOptions& options) {
    teams.setSearchText(options.teamText);
    const Club* club = teams.selectedClub();
    if (!club) throw VarrowError(QStringLiteral("No club matches \"%1\".").arg(options.teamText));
    if (!options.squadName) return;
    const auto& squads = teams.squads();
    for (size_t i = 0; i < squads.size(); ++i)
        if (squads[i].text == *options.squadName) {
            teams.selectSquad(static_cast<int32_t>(i));
            return;
        }
    throw VarrowError(QStringLiteral("%1 has no squad \"%2\".").arg(club->name, *options.squadName));
}

void fillList(ResultSources& sources, const CliOptions& options) {
    switch (options.source) {
        case FillSource::AllPlayers:
            sources.searchPlayers();
            break;
        case FillSource::Criteria:
            loadCriteriaFile(options.criteriaFile, sources.filter().criteria());
            sources.searchPlayers();
            break;
        case FillSource::Team:
            chooseSquad(sources.teamSearch(), options);
            sources.searchTeams();
            break;
        case FillSource::Shortlist:
            sources.loadShortlist(options.shortlistFile);
            break;
        case FillSource::MyClub:
            sources.fillFromClub(myClub(*sources.list().database()));
            break;
        case FillSource::Similar: {
            const Person& player = findCardPlayer(*sources.list().database(), *options.similarID);
            if (!options.criteriaFile.isEmpty())
                loadCriteriaFile(options.criteriaFile, sources.filter().criteria());
            sources.fillSimilar(player, options.similarCount.value_or(DefaultSimilarCount),
                                !options.criteriaFile.isEmpty());
            break;
        }
    }
}

// The one way anything reaches standard output: every byte written and flushed, or WriteError with
// the system's reason ("No space left on device", "Bad file descriptor").
void writeStandardOutput(const std::function<void(QIODevice&)>& write) {
    std::fflush(stdout);
    QFile output;
    if (!output.open(stdout, QIODevice::WriteOnly))
        throw WriteError(writeFailedMessage(standardOutputName, output.errorString()), output.errorString());
    try {
        write(output);
    } catch (const StreamError&) {
        raiseStandardOutputError(output, errno);
    }
    errno = 0;
    if (!output.flush()) raiseStandardOutputError(output, errno);
    output.close();
    errno = 0;
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        const QString reason = QString::fromLocal8Bit(std::strerror(errno != 0 ? errno : EIO));
        throw WriteError(writeFailedMessage(standardOutputName, reason), reason);
    }
}

GameFiles gameFiles(const CliOptions& options) {
    return {options.gameFile, options.langDBFile, !options.langDBFile.isEmpty(), options.languageID};
}

void writeStandardOutput(const QByteArray& bytes) {
    writeStandardOutput([&bytes](QIODevice& output) {
        errno = 0;
        if (output.write(bytes) != bytes.size()) raiseStandardOutputError(output, errno);
    });
}

void writeList(const ResultList& search, const CliOptions& options) {
    const ColumnLayout layout = ColumnLayout::showing(options.columns);
    const ResultListSource source(search, layout);
    if (!options.outputFile.isEmpty()) {
        createExporter(options.outputFormat, &source)->exportTo(options.outputFile);
        return;
    }
    writeStandardOutput([&](QIODevice& output) {
        createExporter(QLatin1Char('.') + options.format, &source)->exportTo(output);
    });
}

// Every file the run reads, and every file it writes, before anything is loaded or written: a
// refused output leaves every file as it was.
void guardFiles(GameSession& session, const CliOptions& options) {
    session.guardInputs(gameFiles(options));
    WriteGuard& guard = session.writeGuard();
    if (!options.criteriaFile.isEmpty()) guard.addInput(options.criteriaFile);
    if (!options.sinceFile.isEmpty()) guard.addInput(options.sinceFile);
    if (options.source == FillSource::Shortlist) guard.addShortlistInput(options.shortlistFile);
    if (!options.outputFile.isEmpty()) guard.claimOutput(options.outputFile);
    if (!options.saveShortlistFile.isEmpty())
        guard.claimOutput(options.saveShortlistFile, WriteGuard::OutputKind::Shortlist);
    if (options.info || options.outputFile.isEmpty()) guard.claimStandardOutput();
}

// Standard streams the caller closed (>&-) are held open on /dev/null before anything else opens a
// file: otherwise the first file opened takes the stream's number, and what is meant for standard
// output or error would be written into it. Answers whether standard output was closed.
bool holdClosedStandardStreams() {
    bool outputClosed = false;
#ifndef _WIN32
    for (int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (::fcntl(stream, F_GETFD) != -1 || errno != EBADF) continue;
        outputClosed = outputClosed || stream == STDOUT_FILENO;
        const int held = ::open("/dev/null", stream == STDIN_FILENO ? O_RDONLY : O_WRONLY);
        if (held != -1 && held != stream) {
            ::dup2(held, stream);
            ::close(held);
        }
    }
#endif
    return outputClosed;
}

// A closed standard output fails before the game is loaded, not after the work.
void requireStandardOutput(bool outputClosed) {
    if (!outputClosed) return;
    const QString reason = QString::fromLocal8Bit(std::strerror(EBADF));
    throw WriteError(writeFailedMessage(standardOutputName, reason), reason);
}

int run(const CliOptions& options, bool outputClosed) {
    GameSession session;
    guardFiles(session, options);
    if (options.info || options.outputFile.isEmpty()) requireStandardOutput(outputClosed);
    // After the guard, which names a refused output first; before the game loads.
    if (!options.outputFile.isEmpty() && !createExporter(options.outputFormat, nullptr))
        throw UsageError(
            QStringLiteral("--output %1: Couldn't create an exporter for a file with the extension: %2")
                .arg(options.outputFile, options.outputFormat));

    // The status line goes before anything is written to standard output.
    auto status = options.quiet ? nullptr : std::make_unique<StatusLine>();
    const StatusEvent onStatus = [&](const QString& text) {
        if (status) status->status(text);
    };
    const ProgressEvent onProgress = [&](int32_t percent) {
        if (status) status->progress(percent);
    };
    session.setOnStatus(onStatus);
    session.setOnProgress(onProgress);
    // A list shows sorted by Name first, unless it is a list of similar players: their names are
    // ranked on the other core while the game loads.
    const bool listed = !options.info && !options.cardID;
    if (listed &&
        (options.source != FillSource::Similar || (options.sort && options.sort->column == NameColumn)))
        PlayerRanks::rankNamesWhileLoading(session);
    session.open(gameFiles(options));
    SaveGameDatabase& database = session.database();

    if (options.info) {
        status.reset();
        writeStandardOutput(infoText(database));
        return 0;
    }

    // Only the few values of each player the changes need are kept of the earlier save.
    std::optional<EarlierSave> earlier;
    if (!options.sinceFile.isEmpty()) {
        earlier = EarlierSave::read(options.sinceFile, onStatus, onProgress);
        earlier->checkSameGame(database);
    }

    if (options.cardID) {
        Person& player = findCardPlayer(database, *options.cardID);
        std::optional<ChangesSince> changes;
        if (earlier) changes = ChangesSince{earlier->sinceText(), earlier->find(player.uniqueID)};
        const PlayerInfo info = makePlayerInfo(player, database.gameDate, changes ? &*changes : nullptr);
        const QString bestHere = yourBestHereText(myClub(database), player);
        status.reset();
        writeStandardOutput(options.format == QLatin1String("json") ? cardJson(info, bestHere)
                                                                    : cardText(info, bestHere));
        return 0;
    }

    ResultList search;
    ResultSources sources(search);
    sources.bindDatabase(&database);
    if (earlier) sources.setEarlierSave(&*earlier);
    sources.setOnStatus(onStatus);
    sources.setOnProgress(onProgress);
    fillList(sources, options);
    if (options.sort) search.sortBy(options.sort->column, options.sort->direction);
    status.reset();
    writeList(search, options);
    if (!options.saveShortlistFile.isEmpty()) sources.saveShortlist(options.saveShortlistFile);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const bool outputClosed = holdClosedStandardStreams();
    QCoreApplication app(argc, argv);
    platform::useExactStandardStreams();
    CliOptions options;
    try {
        // File names in the system's file-name encoding, not the locale's text encoding. Windows
        // hands them over in UTF-16, which QCoreApplication reads; argv there is the ANSI code page.
        std::map<QString, QByteArray> undecodable;
#ifdef _WIN32
        const QStringList arguments = QCoreApplication::arguments().mid(1);
#else
        QStringList arguments;
        for (int i = 1; i < argc; ++i) {
            arguments << QFile::decodeName(argv[i]);
            if (QFile::encodeName(arguments.back()) != QByteArray(argv[i]))
                undecodable[arguments.back()] = argv[i];
        }
#endif
        options = parseCliOptions(arguments);
        reachUndecodableNames(options, undecodable);
    } catch (const UsageError& e) {
        printError(e.message + QStringLiteral("\nTry varrow-cli --help."));
        return ExitUsage;
    }
    try {
        if (options.help || options.version) requireStandardOutput(outputClosed);
        if (options.help) {
            writeStandardOutput(usageText().toUtf8());
            return 0;
        }
        if (options.version) {
            writeStandardOutput(QByteArray("varrow-cli ") + VersionText + '\n');
            return 0;
        }
        return run(options, outputClosed);
    } catch (const UsageError& e) {
        printError(e.message);
        return ExitUsage;
    } catch (const VarrowError& e) {
        // As the window says it: the message, then the file and the cause where the error knows them.
        const QString line = fileCauseLine(e);
        printError(line.isEmpty() ? e.message() : e.message() + QLatin1Char('\n') + line);
        return ExitFailure;
    } catch (const std::bad_alloc&) {
        printError(QStringLiteral("Out of memory."));
        return ExitFailure;
    }
}
