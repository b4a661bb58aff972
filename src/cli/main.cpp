// varrow-cli: loads a saved game read-only, lists its players and writes the list as the Export
// command would. Everything but the argument parsing is the window's own core.

#include <QCoreApplication>
#include <QFile>
#include <QString>
#include <cstdio>
#include <exception>
#include <memory>

#include "clioptions.h"
#include "playercard.h"
#include "core/base/platform.h"
#include "core/game/savegamedatabase.h"
#include "core/export/exporterfactory.h"
#include "core/model/club.h"
#include "core/model/competition.h"
#include "core/model/personname.h"
#include "core/model/nation.h"
#include "core/model/nonplayingdata.h"
#include "core/model/personcontainer.h"
#include "core/model/persondata.h"
#include "core/model/playingdata.h"
#include "core/model/team.h"
#include "core/model/playerinfo.h"
#include "core/base/errors.h"
#include "core/search/columnlayout.h"
#include "core/search/criteriafile.h"
#include "core/export/resultlistsource.h"
#include "core/search/resultlist.h"

using namespace varrow;
using namespace varrow::cli;

namespace {

constexpr int ExitFailure = 1;
constexpr int ExitUsage = 2;

void printError(const QString& message) {
    std::fprintf(stderr, "varrow-cli: %s\n", qPrintable(message));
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
        m_text = text.toLocal8Bit();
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

void printInfo(const SaveGameDatabase& database) {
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
    std::printf("DatabaseVersion: %d\n", database.databaseVersion);
    std::printf("GameDate: %s\n", qPrintable(formatDate(database.gameDate.asDateTime())));
    std::printf("GameID: %d\n", database.gameID);
    for (const TableCount& count : counts) std::printf("%s: %d\n", count.name, count.count);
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

void fillList(ResultList& search, const CliOptions& options) {
    switch (options.Source) {
        case FillSource::AllPlayers:
            search.playerSearch();
            break;
        case FillSource::Criteria:
            loadCriteriaFile(options.criteriaFile, search.filter().criteria());
            search.playerSearch();
            break;
        case FillSource::Team:
            chooseSquad(search.teamSearchDialog(), options);
            search.teamSearch();
            break;
        case FillSource::Shortlist:
            search.loadShortlist(options.shortlistFile);
            break;
    }
}

void writeList(const ResultList& search, const CliOptions& options) {
    const ColumnLayout layout = ColumnLayout::showing(options.columns);
    const ResultListSource source(search, layout);
    if (!options.outputFile.isEmpty()) {
        exportToFile(source, options.outputFile);
        return;
    }
    QFile output;
    if (!output.open(stdout, QIODevice::WriteOnly))
        throw StreamError(QStringLiteral("Cannot write to standard output. ") + output.errorString());
    createExporter(QLatin1Char('.') + options.format, &source)->exportTo(output);
    output.close();
}

int run(const CliOptions& options) {
    // The status line goes before anything is written to standard output.
    auto status = options.quiet ? nullptr : std::make_unique<StatusLine>();
    const StatusEvent onStatus = [&](const QString& text) {
        if (status) status->status(text);
    };
    const ProgressEvent onProgress = [&](int32_t percent) {
        if (status) status->progress(percent);
    };
    SaveGameDatabase database;
    database.setOnStatus(onStatus);
    database.setOnProgress(onProgress);
    database.fileName = options.gameFile;
    database.loadLangDB = !options.LangDBFile.isEmpty();
    database.langDBFileName = options.LangDBFile;
    database.languageID = options.languageID;
    database.load();

    if (options.info) {
        status.reset();
        printInfo(database);
        return 0;
    }

    if (options.cardID) {
        const PlayerInfo info = makePlayerInfo(findCardPlayer(database, *options.cardID), database.gameDate);
        status.reset();
        const QByteArray card = options.format == QLatin1String("json") ? cardJson(info) : cardText(info);
        std::fwrite(card.constData(), 1, static_cast<size_t>(card.size()), stdout);
        return 0;
    }

    ResultList search;
    search.bindDatabase(&database);
    search.setOnStatus(onStatus);
    search.setOnProgress(onProgress);
    fillList(search, options);
    if (options.sort) search.sortBy(options.sort->column, options.sort->direction);
    status.reset();
    writeList(search, options);
    if (!options.saveShortlistFile.isEmpty()) search.saveShortlist(options.saveShortlistFile);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    CliOptions options;
    try {
        options = parseCliOptions(app.arguments().mid(1));
    } catch (const UsageError& e) {
        printError(e.message + QStringLiteral("\nTry varrow-cli --help."));
        return ExitUsage;
    }
    if (options.help) {
        std::fputs(qPrintable(usageText()), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("varrow-cli %s\n", VARROW_VERSION);
        return 0;
    }

    try {
        return run(options);
    } catch (const UsageError& e) {
        printError(e.message);
        return ExitUsage;
    } catch (const CriteriaArgumentError& e) {
        printError(e.message());
        return ExitUsage;
    } catch (const VarrowError& e) {
        printError(e.message());
        return ExitFailure;
    } catch (const std::bad_alloc&) {
        printError(QStringLiteral("Out of memory."));
        return ExitFailure;
    }
}
