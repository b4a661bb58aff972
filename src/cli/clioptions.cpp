/*
 * Turns the argument list of varrow-cli into a CliOptions, or throws UsageError at the first
 * mistake found. One pass over the arguments matches names against a table of flags and a table of
 * options with values; apply parses each value and stores it. Then a chain of checks refuses
 * combinations that contradict each other or would have no effect. The order of that chain
 * matters: --my-club and --similar first settle the fill source, which the later checks read, and
 * the output format is worked out last.
 */
#include "clioptions.h"

#include <QRegularExpression>
#include <array>
#include <limits>

#include "core/base/fileextension.h"
#include "core/search/resultcolumns.h"

namespace varrow::cli {

namespace {

// The options that take a value, and where the value goes.
enum class ValueOption : uint8_t {
    Criteria,
    Team,
    Squad,
    Shortlist,
    LangDB,
    Language,
    Columns,
    Sort,
    Format,
    Output,
    SaveShortlist,
    Card,
    Similar,
    Count,
    Since
};

// Pairs the spelling on the command line with its enumerator. A new option needs an enumerator, a
// row in the table below and a case in apply; if it has no effect with --card or --info, it also
// belongs in their lists in parseCliOptions.
struct ValueOptionName {
    const char* name;
    ValueOption option;
};

// clang-format off
constexpr std::array<ValueOptionName, 15> ValueOptions{{
    {"--criteria",       ValueOption::Criteria},
    {"--team",           ValueOption::Team},
    {"--squad",          ValueOption::Squad},
    {"--shortlist",      ValueOption::Shortlist},
    {"--lang-db",        ValueOption::LangDB},
    {"--language",       ValueOption::Language},
    {"--columns",        ValueOption::Columns},
    {"--sort",           ValueOption::Sort},
    {"--format",         ValueOption::Format},
    {"--output",         ValueOption::Output},
    {"--save-shortlist", ValueOption::SaveShortlist},
    {"--card",           ValueOption::Card},
    {"--similar",        ValueOption::Similar},
    {"--count",          ValueOption::Count},
    {"--since",          ValueOption::Since},
}};
// clang-format on

struct FlagName {
    const char* name;
    // A pointer to the member to set, so one loop in parseCliOptions handles each flag without a
    // switch.
    bool CliOptions::*flag;
};

// clang-format off
constexpr std::array<FlagName, 5> Flags{{
    {"--info",    &CliOptions::info},
    {"--my-club", &CliOptions::myClub},
    {"--quiet",   &CliOptions::quiet},
    {"--help",    &CliOptions::help},
    {"--version", &CliOptions::version},
}};
// clang-format on

constexpr std::array<const char*, 4> Formats = {"csv", "txt", "html", "json"};

// The columns marked as shown in the result column table, in table order.
std::vector<int32_t> defaultColumns() {
    std::vector<int32_t> columns;
    for (int32_t i = 0; i < ResultColumnCount; ++i)
        if (resultColumn(i)->shown) columns.push_back(i);
    return columns;
}

// findResultColumn reports an unknown title as a negative index; it becomes an error here so that
// no negative index reaches the options. The option name serves the message alone.
int32_t columnByTitle(const QString& title, const QString& option) {
    const int32_t column = findResultColumn(title);
    if (column < 0) throw UsageError(QStringLiteral("unknown column title \"%1\" in %2").arg(title, option));
    return column;
}

// The words default and all are matched in exactly this spelling, and only when they are the whole
// value; inside a list they are looked up as titles.
std::vector<int32_t> parseColumns(const QString& value) {
    if (value == QLatin1String("default")) return defaultColumns();
    std::vector<int32_t> columns;
    if (value == QLatin1String("all")) {
        for (int32_t i = 0; i < ResultColumnCount; ++i) columns.push_back(i);
        return columns;
    }
    // The order given is kept and a repeated title is added again. Blanks around a title are
    // dropped, so "A, B" looks up "A" and "B".
    for (const QString& title : value.split(QLatin1Char(',')))
        columns.push_back(columnByTitle(title.trimmed(), QStringLiteral("--columns")));
    return columns;
}

// TITLE, TITLE:asc or TITLE:desc.
SortRequest parseSort(const QString& value) {
    // Column -1 is a placeholder until the title is resolved below; ascending stands when no
    // direction is given.
    SortRequest sort{-1, SortDirection::Ascending};
    QString title = value;
    // Splitting at the last colon leaves earlier ones in the title: "A:B:desc" gives the title
    // "A:B" and descending. What follows the last colon has to be a direction, so "A:B" alone is
    // refused.
    const qsizetype colon = value.lastIndexOf(QLatin1Char(':'));
    if (colon >= 0) {
        const QString suffix = value.mid(colon + 1);
        if (suffix.compare(QLatin1String("desc"), Qt::CaseInsensitive) == 0)
            sort.direction = SortDirection::Descending;
        else if (suffix.compare(QLatin1String("asc"), Qt::CaseInsensitive) != 0)
            throw UsageError(QStringLiteral("--sort %1: the direction must be asc or desc").arg(value));
        title = value.left(colon);
    }
    sort.column = columnByTitle(title.trimmed(), QStringLiteral("--sort"));
    return sort;
}

// Returns the lower-case spelling, so "JSON" is stored as "json" and the exact comparisons in
// parseCliOptions hold. Whether json fits the run is decided there, once it is known if a card is
// wanted.
QString parseFormat(const QString& value) {
    const QString lower = value.toLower();
    for (const char* format : Formats)
        if (lower == QLatin1String(format)) return lower;
    throw UsageError(QStringLiteral("--format %1: the format must be csv, txt, html or json").arg(value));
}

// toInt clears ok for an empty value, for text such as "8x" and for a number beyond 32 bits, so
// these all end in the same error.
int32_t parseLanguage(const QString& value) {
    bool ok = false;
    const int32_t id = value.toInt(&ok);
    if (!ok) throw UsageError(QStringLiteral("--language %1: a language id is a whole number").arg(value));
    return id;
}

// A unique id is a whole number of 32 bits; one outside that range is named as such.
int32_t parseUniqueID(const QString& value, const QString& option) {
    // Parsed as 64 bits first, so that a number just outside 32 bits is still read and can be
    // compared: 2147483647 is accepted, 2147483648 is not.
    bool ok = false;
    const qlonglong id = value.toLongLong(&ok);
    if (ok && id >= std::numeric_limits<int32_t>::min() && id <= std::numeric_limits<int32_t>::max())
        return static_cast<int32_t>(id);
    // Tells a number that is too large from text that is not a number. "99999999999999999999"
    // overflows even 64 bits and clears ok, but it matches and gets the range message; "12x" does
    // not match and gets the message below.
    static const QRegularExpression wholeNumber(QStringLiteral("^[+-]?[0-9]+$"));
    if (wholeNumber.match(value).hasMatch())
        throw UsageError(QStringLiteral("%1 %2: a unique id lies between %3 and %4")
                             .arg(option, value)
                             .arg(std::numeric_limits<int32_t>::min())
                             .arg(std::numeric_limits<int32_t>::max()));
    throw UsageError(QStringLiteral("%1 %2: a unique id is a whole number").arg(option, value));
}

// Records one fill source; a second one is a mistake, whichever it is.
void setSource(CliOptions& options, FillSource source, const QString& option, bool& sourceGiven) {
    // The flag is separate from options.source because source has a value even when nothing was
    // given. It also refuses the same option twice, such as two --team.
    if (sourceGiven)
        throw UsageError(option + QStringLiteral(": the list is filled by only one of --criteria, --team, "
                                                 "--shortlist and --my-club"));
    sourceGiven = true;
    options.source = source;
}

// Stores one value under its option. The fill sources and --card refuse a second use; for the
// others the last one given wins.
void apply(CliOptions& options, ValueOption option, const QString& name, const QString& value,
           bool& sourceGiven) {
    switch (option) {
        case ValueOption::Criteria:
            setSource(options, FillSource::Criteria, name, sourceGiven);
            options.criteriaFile = value;
            break;
        case ValueOption::Team:
            setSource(options, FillSource::Team, name, sourceGiven);
            options.teamText = value;
            break;
        case ValueOption::Squad:
            options.squadName = value;
            break;
        case ValueOption::Shortlist:
            setSource(options, FillSource::Shortlist, name, sourceGiven);
            options.shortlistFile = value;
            break;
        case ValueOption::LangDB:
            options.langDBFile = value;
            break;
        case ValueOption::Language:
            options.languageID = parseLanguage(value);
            break;
        case ValueOption::Columns:
            options.columns = parseColumns(value);
            break;
        case ValueOption::Sort:
            options.sort = parseSort(value);
            break;
        case ValueOption::Format:
            options.format = parseFormat(value);
            break;
        case ValueOption::Output:
        case ValueOption::SaveShortlist:
            // The checks in parseCliOptions read an empty file name as the option not being given,
            // so "--output=" has to be refused here or it would pass unnoticed.
            if (value.isEmpty()) throw UsageError(QStringLiteral("%1 needs a file name").arg(name));
            (option == ValueOption::Output ? options.outputFile : options.saveShortlistFile) = value;
            break;
        case ValueOption::Card:
            if (options.cardID) throw UsageError(QStringLiteral("--card: one card is printed per run"));
            options.cardID = parseUniqueID(value, name);
            break;
        case ValueOption::Similar:
            options.similarID = parseUniqueID(value, name);
            break;
        case ValueOption::Count: {
            bool ok = false;
            // The value is stored before it is checked; that is harmless because the throw below
            // abandons the options as a whole. Zero and negative counts are refused along with
            // text.
            options.similarCount = value.toInt(&ok);
            if (!ok || *options.similarCount < 1)
                throw UsageError(
                    QStringLiteral("--count %1: a count is a whole number of 1 or more").arg(value));
            break;
        }
        case ValueOption::Since:
            options.sinceFile = value;
            break;
    }
}

}  // namespace

CliOptions parseCliOptions(const QStringList& arguments) {
    CliOptions options;
    // Set before the pass so that --columns replaces the list as a whole instead of adding to it.
    options.columns = defaultColumns();
    bool sourceGiven = false;
    // These flags record that an option was typed. The columns and the format hold defaults, so
    // their values alone cannot show it.
    bool formatGiven = false;
    bool columnsGiven = false;
    bool sortGiven = false;
    bool optionsEnded = false;

    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // "--" ends the options: a game file named like an option comes after it.
        if (!optionsEnded && argument == QLatin1String("--")) {
            // Only the first "--" ends the options. After it each argument counts as the game
            // file, so a second "--" is taken as a file name.
            optionsEnded = true;
            continue;
        }
        // An argument with a single dash also lands here and counts as the game file.
        if (optionsEnded || !argument.startsWith(QLatin1String("--"))) {
            if (!options.gameFile.isEmpty())
                throw UsageError(
                    QStringLiteral("unexpected argument %1: only one game file is read").arg(argument));
            options.gameFile = argument;
            continue;
        }

        // --name value or --name=value.
        const qsizetype equals = argument.indexOf(QLatin1Char('='));
        // The cut is at the first equals sign, so "--team=A=B" has the name "--team" and the value
        // "A=B".
        const QString name = equals < 0 ? argument : argument.left(equals);

        bool known = false;
        // The names in the two tables are distinct, so at most one row matches although neither
        // loop stops at a match.
        for (const FlagName& flag : Flags) {
            if (name != QLatin1String(flag.name)) continue;
            if (equals >= 0) throw UsageError(QStringLiteral("%1 takes no value").arg(name));
            options.*flag.flag = true;
            known = true;
        }
        for (const ValueOptionName& option : ValueOptions) {
            if (name != QLatin1String(option.name)) continue;
            // The inline form wins when there is an equals sign, even with nothing after it.
            // Otherwise the next argument is consumed by advancing i, whatever it looks like: in
            // "--team --" the two dashes are the team text and do not end the options.
            QString value;
            if (equals >= 0)
                value = argument.mid(equals + 1);
            else if (i + 1 < arguments.size())
                value = arguments[++i];
            else
                throw UsageError(QStringLiteral("%1 needs a value").arg(name));
            // Bad values throw from here, during the pass, so they are reported before any
            // conflict between options.
            apply(options, option.option, name, value, sourceGiven);
            formatGiven = formatGiven || option.option == ValueOption::Format;
            columnsGiven = columnsGiven || option.option == ValueOption::Columns;
            sortGiven = sortGiven || option.option == ValueOption::Sort;
            known = true;
        }
        if (!known) throw UsageError(QStringLiteral("unknown option %1").arg(name));
    }

    // Leaves before the checks below, so help works without a game file and beside conflicting
    // options. Errors raised during the pass still come first.
    if (options.help || options.version) return options;
    // --my-club is a flag and does not pass through apply, so it claims the fill source here. This
    // has to come before the checks that read options.source.
    if (options.myClub) setSource(options, FillSource::MyClub, QStringLiteral("--my-club"), sourceGiven);
    if (options.similarCount && !options.similarID)
        throw UsageError(QStringLiteral("--count limits the players --similar lists"));
    // Runs after --my-club has claimed its source, so that "--similar 5 --my-club" is refused
    // here.
    if (options.similarID) {
        // The criteria narrow the players like him; any other list is a different question.
        if (options.source != FillSource::AllPlayers && options.source != FillSource::Criteria)
            throw UsageError(
                QStringLiteral("--similar lists the players like one player; only --criteria "
                               "narrows them"));
        // Replaces Criteria when both were given; criteriaFile keeps its value, and that is how
        // the criteria remain known. From here on the checks see Similar alone.
        options.source = FillSource::Similar;
        sourceGiven = true;
        // The default columns and how alike each player is.
        if (!columnsGiven) options.columns.push_back(SimilarityColumn);
    }
    if (options.gameFile.isEmpty())
        throw UsageError(QStringLiteral("no game file given (varrow-cli GAME.fm)"));
    // Checked after the pass so that --squad may stand before --team.
    if (options.squadName && options.source != FillSource::Team)
        throw UsageError(QStringLiteral("--squad chooses a squad of the club given by --team"));
    // The two format checks split the four formats: a card takes txt or json, a list takes csv,
    // txt or html. As a result json does not reach the output format chosen at the end.
    if (options.cardID && options.format != QLatin1String("txt") && options.format != QLatin1String("json"))
        throw UsageError(QStringLiteral("--format %1: a card is written as txt or json").arg(options.format));
    if (!options.cardID && options.format == QLatin1String("json"))
        throw UsageError(QStringLiteral("--format json: only --card is written as json"));
    // Refused before the two lists below, so at most one of them applies in a run.
    if (options.info && options.cardID)
        throw UsageError(QStringLiteral("--info prints what was loaded; --card has no effect with it"));
    // The names are tested in the order listed and the first one given is reported. With --similar
    // and --criteria together that is --similar, because the source was replaced above. --since is
    // absent from the list because a card shows the changes too.
    if (options.cardID) {
        // A card is one player's: an option that lists, sorts or writes players would be silently ignored.
        const std::pair<bool, const char*> ignored[] = {
            {options.source == FillSource::Criteria, "--criteria"},
            {options.source == FillSource::Team, "--team"},
            {options.source == FillSource::Shortlist, "--shortlist"},
            {options.source == FillSource::MyClub, "--my-club"},
            {options.source == FillSource::Similar, "--similar"},
            {columnsGiven, "--columns"},
            {sortGiven, "--sort"},
            {!options.outputFile.isEmpty(), "--output"},
            {!options.saveShortlistFile.isEmpty(), "--save-shortlist"},
        };
        // columnsGiven is used and not the column list itself, which holds the defaults in any run
        // without --columns.
        for (const auto& [given, name] : ignored)
            if (given)
                throw UsageError(QStringLiteral("--card prints one player; it takes no list options (%1)")
                                     .arg(QLatin1String(name)));
    }
    // Here --since is refused, unlike with --card, since the changes it adds belong to players.
    if (options.info) {
        // --info prints what was loaded and nothing else: an option that lists or writes players would
        // be silently ignored.
        const std::pair<bool, const char*> ignored[] = {
            {!options.outputFile.isEmpty(), "--output"},
            {!options.saveShortlistFile.isEmpty(), "--save-shortlist"},
            {options.source == FillSource::Criteria, "--criteria"},
            {options.source == FillSource::Team, "--team"},
            {options.source == FillSource::Shortlist, "--shortlist"},
            {!options.sinceFile.isEmpty(), "--since"},
            {options.source == FillSource::MyClub, "--my-club"},
            {options.source == FillSource::Similar, "--similar"},
        };
        // Reports the first option in the list that was given; the others come up once that one is
        // removed.
        for (const auto& [given, name] : ignored)
            if (given)
                throw UsageError(QStringLiteral("--info prints what was loaded; %1 has no effect with it")
                                     .arg(QLatin1String(name)));
    }
    // Reached with an output file only when a list is written, as --card and --info have refused
    // --output by now. Without --output, outputFormat is left untouched and options.format applies
    // to standard output.
    if (!options.outputFile.isEmpty()) {
        // The extension chooses the format; a target without one (a named pipe, a device) takes --format.
        const QString extension = fileExtension(options.outputFile);
        if (extension.isEmpty()) {
            // The default format is not silently used for a file: "--output pipe" is refused until
            // --format is given as well.
            if (!formatGiven)
                throw UsageError(
                    QStringLiteral(
                        "--output %1 has no extension: --format csv, txt or html chooses the format")
                        .arg(options.outputFile));
            // The leading dot gives the format the shape of an extension, so "csv" becomes ".csv"
            // and both branches fill the same field.
            options.outputFormat = QLatin1Char('.') + options.format;
        } else {
            // Refused even when the two agree, as in "--format csv --output list.csv", so that a
            // file has one source for its format.
            if (formatGiven)
                throw UsageError(
                    QStringLiteral("--format: the format of --output %1 is chosen by its extension")
                        .arg(options.outputFile));
            // Taken as found; whether the extension is one that can be written is not decided
            // here.
            options.outputFormat = extension;
        }
    }
    return options;
}

// Written by hand, separately from the option tables, so a new option, format or default has to be
// added here as well. The text also states promises about exit status and overwriting that the
// rest of the program has to keep.
QString usageText() {
    return QStringLiteral(
        "Usage: varrow-cli GAME.fm [options]\n"
        "Loads an FM 2005 saved game read-only, lists its players and writes the list.\n"
        "\n"
        "The list (one of; without any, every player of the game):\n"
        "  --criteria FILE          the players a search with the criteria in FILE finds\n"
        "  --team TEXT [--squad NAME]  the players of the first club matching TEXT, or of its\n"
        "                           squad NAME\n"
        "  --shortlist FILE.slf     the players of a shortlist file\n"
        "  --my-club                the players of the human manager's club, every squad (none\n"
        "                           when the game has no human manager with a club)\n"
        "  --similar UID [--count N]  the N players (default 50) most like the player with that\n"
        "                           unique id, most alike first; --criteria FILE narrows them\n"
        "\n"
        "Options:\n"
        "  --lang-db FILE           apply a language database after loading\n"
        "  --language ID            the language of the language database (default 8)\n"
        "  --columns LIST           default, all, or column titles separated by commas\n"
        "  --sort TITLE[:asc|:desc] sort as a click on that column header would\n"
        "  --format csv|txt|html    the format written to standard output (default txt)\n"
        "  --output FILE            write FILE instead, the format chosen by its extension\n"
        "                           (.csv, .txt, .html, .htm); a target without one, such as\n"
        "                           a named pipe or a device, takes --format\n"
        "  --save-shortlist FILE.slf  also write the listed players as a shortlist file\n"
        "  --since EARLIER.fm       also read an earlier save of the same game: the change columns\n"
        "                           and the card show each player's changes since then\n"
        "  --info                   print what was loaded instead of a list\n"
        "  --card UID               print what the player window shows for the player with that\n"
        "                           unique id (--format txt or json) instead of a list; it takes\n"
        "                           none of the list's options\n"
        "  --quiet                  no status texts\n"
        "  --help, --version\n"
        "  --                       ends the options; what follows is the game file\n"
        "\n"
        "A criteria file is a JSON object of at most 1 MiB whose keys are the search window's\n"
        "controls (edName, speMinAge, cbDefender, cmbNation ...), each given once.\n"
        "\n"
        "Exit status: 0 on success, 1 when a file cannot be read or written or is not valid\n"
        "(the game, a criteria file, a shortlist, an output), 2 for a bad command line.\n"
        "\n"
        "Nothing is ever written over a file read in the same run (the game, the language\n"
        "database, a criteria file), and no two outputs of one run may be the same file;\n"
        "a shortlist may be saved over the shortlist it was loaded from.\n");
}

}  // namespace varrow::cli
