#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <vector>

#include "search/VarrowSearch.h"

namespace varrow::cli {

// A bad command line: exit status 2, the message names the offending argument.
class EUsageError : public std::runtime_error {
public:
    explicit EUsageError(const QString& message)
        : std::runtime_error(message.toStdString()), Message(message) {}
    QString Message;
};

// Where the result list comes from; exactly one per run.
enum class TFillSource : uint8_t {
    AllPlayers,  // nothing given: a player search with no criterion set
    Criteria,    // --criteria FILE
    Team,        // --team TEXT [--squad NAME]
    Shortlist,   // --shortlist FILE.slf
};

struct TSortRequest {
    int32_t Column;
    TSortDirection Direction;
};

struct TCliOptions {
    QString GameFile;

    TFillSource Source = TFillSource::AllPlayers;
    QString CriteriaFile;
    QString TeamText;
    std::optional<QString> SquadName;
    QString ShortlistFile;

    QString LangDBFile;
    int32_t LanguageID = 8;

    // Column indexes in the order wanted; the ten default columns unless --columns says otherwise.
    std::vector<int32_t> Columns;
    std::optional<TSortRequest> Sort;
    QString Format = QStringLiteral("txt");
    QString OutputFile;
    QString SaveShortlistFile;

    bool Info = false;
    bool Quiet = false;
    bool Help = false;
    bool Version = false;
};

// Reads the arguments after the program name. Raises EUsageError for an unknown option, a missing
// or malformed value, an unknown column title, a second fill source or a missing game file. --help
// and --version need no game file.
TCliOptions ParseCliOptions(const QStringList& arguments);

// The text --help prints.
QString UsageText();

}  // namespace varrow::cli
