#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <vector>

#include "core/search/resultlist.h"

namespace varrow::cli {

// A bad command line: exit status 2, the message names the offending argument.
class UsageError : public std::runtime_error {
public:
    explicit UsageError(const QString& text) : std::runtime_error(text.toStdString()), message(text) {}
    QString message;
};

// Where the result list comes from; exactly one per run.
enum class FillSource : uint8_t {
    AllPlayers,  // nothing given: a player search with no criterion set
    Criteria,    // --criteria FILE
    Team,        // --team TEXT [--squad NAME]
    Shortlist,   // --shortlist FILE.slf
    MyClub,      // --my-club
    Similar,     // --similar UID [--count N], narrowed by --criteria FILE when given
};

struct SortRequest {
    int32_t column;
    SortDirection direction;
};

struct CliOptions {
    QString gameFile;

    FillSource source = FillSource::AllPlayers;
    QString criteriaFile;
    QString teamText;
    std::optional<QString> squadName;
    QString shortlistFile;

    QString langDBFile;
    int32_t languageID = 8;

    // Column indexes in the order wanted; the ten default columns unless --columns says otherwise.
    std::vector<int32_t> columns;
    std::optional<SortRequest> sort;
    QString format = QStringLiteral("txt");
    QString outputFile;
    // The exporter's extension for outputFile: its own, or --format's for a target without one.
    QString outputFormat;
    QString saveShortlistFile;

    // --since EARLIER.fm: the changes since that save of the same game.
    QString sinceFile;

    // --card UID: print the player window's contents for that player instead of a list.
    std::optional<int32_t> cardID;

    // --similar UID: the players most like him, at most similarCount of them.
    std::optional<int32_t> similarID;
    std::optional<int32_t> similarCount;
    bool myClub = false;

    bool info = false;
    bool quiet = false;
    bool help = false;
    bool version = false;
};

// Reads the arguments after the program name. Raises UsageError for an unknown option, a missing
// or malformed value, an unknown column title, a second fill source, a missing game file, an output
// without a format, or an option that would have no effect. --help and --version need no game file.
CliOptions parseCliOptions(const QStringList& arguments);

// The text --help prints.
QString usageText();

}  // namespace varrow::cli
