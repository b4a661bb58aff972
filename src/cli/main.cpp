// varrow-cli: loads a saved game read-only, lists its players and writes the list as the Export
// command would. Everything but the argument parsing is the window's own core.
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QString>
#include <cstdio>
#include <exception>
#include <memory>

#include "CliOptions.h"
#include "database/FMSaveGameDatabase.h"
#include "export/ExporterFactory.h"
#include "model/FMClub.h"
#include "model/FMCompetition.h"
#include "model/FMName.h"
#include "model/FMNation.h"
#include "model/FMNonPlayingData.h"
#include "model/FMPersonContainer.h"
#include "model/FMPersonData.h"
#include "model/FMPlayingData.h"
#include "model/FMTeam.h"
#include "savefile/LoadErrors.h"
#include "search/ColumnLayout.h"
#include "search/CriteriaFile.h"
#include "search/ResultListSource.h"
#include "search/VarrowSearch.h"

using namespace varrow;
using namespace varrow::cli;

namespace {

constexpr int ExitFailure = 1;
constexpr int ExitUsage = 2;

void PrintError(const QString& message) {
    std::fprintf(stderr, "varrow-cli: %s\n", qPrintable(message));
}

// Status texts on standard error: on a terminal one line that also shows the progress, otherwise one
// line per text.
class TStatusLine {
public:
    TStatusLine() : FTerminal(isatty(fileno(stderr)) != 0) {}
    ~TStatusLine() {
        if (FTerminal && FDrawn) std::fputs("\r\033[K", stderr);
    }

    void Status(const QString& text) {
        FText = text.toLocal8Bit();
        FPercent = -1;
        if (FTerminal)
            Draw();
        else
            std::fprintf(stderr, "%s\n", FText.constData());
    }
    void Progress(int32_t percent) {
        if (!FTerminal || percent == FPercent) return;
        FPercent = percent;
        Draw();
    }

private:
    void Draw() {
        if (FPercent >= 0)
            std::fprintf(stderr, "\r\033[K%s %d%%", FText.constData(), FPercent);
        else
            std::fprintf(stderr, "\r\033[K%s", FText.constData());
        std::fflush(stderr);
        FDrawn = true;
    }

    bool FTerminal;
    bool FDrawn = false;
    QByteArray FText;
    int32_t FPercent = -1;
};

void PrintInfo(const TFMSaveGameDatabase& database) {
    struct TCount {
        const char* Name;
        int32_t Count;
    };
    const TCount counts[] = {
        {"Clubs", database.Clubs->Count()},
        {"Competitions", database.Competitions->Count()},
        {"Nations", database.Nations->Count()},
        {"FirstNames", database.FirstNames->Count()},
        {"SecondNames", database.SecondNames->Count()},
        {"CommonNames", database.CommonNames->Count()},
        {"Teams", database.Teams->Count()},
        {"People", database.People->Count()},
        {"PersonData", database.PersonData->Count()},
        {"PlayingData", database.PlayingData->Count()},
        {"NonPlayingData", database.NonPlayingData->Count()},
        {"Players", database.People->PlayerList.Count()},
    };
    std::printf("DatabaseVersion: %d\n", database.DatabaseVersion);
    std::printf("GameDate: %s\n", qPrintable(FormatDate(database.GameDate.AsDateTime())));
    std::printf("GameID: %d\n", database.GameID);
    for (const TCount& count : counts) std::printf("%s: %d\n", count.Name, count.Count);
}

// What the team search dialog would be given: the text typed into the club search box, then the
// squad entry of that text, or "All Squads".
void ChooseSquad(TTeamSearch& teams, const TCliOptions& options) {
    teams.SetSearchText(options.TeamText);
    const TFMClub* club = teams.SelectedClub();
    if (!club) throw EVarrowError(QStringLiteral("No club matches \"%1\".").arg(options.TeamText));
    if (!options.SquadName) return;
    const auto& squads = teams.Squads();
    for (size_t i = 0; i < squads.size(); ++i)
        if (squads[i].Text == *options.SquadName) {
            teams.SelectSquad(static_cast<int32_t>(i));
            return;
        }
    throw EVarrowError(QStringLiteral("%1 has no squad \"%2\".").arg(club->Name, *options.SquadName));
}

void FillList(TVarrowSearch& search, const TCliOptions& options) {
    switch (options.Source) {
        case TFillSource::AllPlayers:
            search.PlayerSearch();
            break;
        case TFillSource::Criteria:
            LoadCriteriaFile(options.CriteriaFile, search.Filter().Criteria());
            search.PlayerSearch();
            break;
        case TFillSource::Team:
            ChooseSquad(search.TeamSearchDialog(), options);
            search.TeamSearch();
            break;
        case TFillSource::Shortlist:
            search.LoadShortlist(options.ShortlistFile);
            break;
    }
}

void WriteList(const TVarrowSearch& search, const TCliOptions& options) {
    const TColumnLayout layout = TColumnLayout::Showing(options.Columns);
    const TResultListSource source(search, layout);
    if (!options.OutputFile.isEmpty()) {
        ExportToFile(source, options.OutputFile);
        return;
    }
    QFile output;
    if (!output.open(stdout, QIODevice::WriteOnly))
        throw EStreamError(QStringLiteral("Cannot write to standard output. ") + output.errorString());
    CreateExporter(QLatin1Char('.') + options.Format, &source)->Export(output);
    output.close();
}

int Run(const TCliOptions& options) {
    // The status line goes before anything is written to standard output.
    auto status = options.Quiet ? nullptr : std::make_unique<TStatusLine>();
    const TStatusEvent onStatus = [&](const QString& text) {
        if (status) status->Status(text);
    };
    const TProgressEvent onProgress = [&](int32_t percent) {
        if (status) status->Progress(percent);
    };
    TFMSaveGameDatabase database;
    database.SetOnStatus(onStatus);
    database.SetOnProgress(onProgress);
    database.FileName = options.GameFile;
    database.LoadLangDB = !options.LangDBFile.isEmpty();
    database.LangDBFileName = options.LangDBFile;
    database.LanguageID = options.LanguageID;
    database.Load();

    if (options.Info) {
        status.reset();
        PrintInfo(database);
        return 0;
    }

    TVarrowSearch search;
    search.BindDatabase(&database);
    search.SetOnStatus(onStatus);
    search.SetOnProgress(onProgress);
    FillList(search, options);
    if (options.Sort) search.SortBy(options.Sort->Column, options.Sort->Direction);
    status.reset();
    WriteList(search, options);
    if (!options.SaveShortlistFile.isEmpty()) search.SaveShortlist(options.SaveShortlistFile);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    TCliOptions options;
    try {
        options = ParseCliOptions(app.arguments().mid(1));
    } catch (const EUsageError& e) {
        PrintError(e.Message + QStringLiteral("\nTry varrow-cli --help."));
        return ExitUsage;
    }
    if (options.Help) {
        std::fputs(qPrintable(UsageText()), stdout);
        return 0;
    }
    if (options.Version) {
        std::printf("varrow-cli %s\n", VARROW_VERSION);
        return 0;
    }

    try {
        return Run(options);
    } catch (const EUsageError& e) {
        PrintError(e.Message);
        return ExitUsage;
    } catch (const ECriteriaArgumentError& e) {
        PrintError(e.Message());
        return ExitUsage;
    } catch (const EVarrowError& e) {
        PrintError(e.Message());
        return ExitFailure;
    } catch (const std::bad_alloc&) {
        PrintError(QStringLiteral("Out of memory."));
        return ExitFailure;
    }
}
