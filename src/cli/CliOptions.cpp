/*
 * Turns the argument list of varrow-cli into a TCliOptions, or throws EUsageError at the first
 * mistake found. A single pass over the arguments looks each name up in two tables: a flag sets a
 * bool through a member pointer, while an option with a value goes through Apply, which parses the
 * text and stores the result. Rules that involve two options are checked after the pass, so
 * options may come in any order. Column titles are resolved to column indexes here, before a game
 * is loaded.
 */
#include "CliOptions.h"

#include <array>

#include "search/ResultColumns.h"

namespace varrow::cli {

namespace {

// The options that take a value, and where the value goes.
enum class TValueOption : uint8_t {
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
    SaveShortlist
};

// Pairs the spelling on the command line with its enumerator. A new option needs an enumerator, a
// row in the table below and a case in Apply; a missing row makes its name an unknown option.
struct TValueOptionName {
    const char* Name;
    TValueOption Option;
};

// clang-format off
constexpr std::array<TValueOptionName, 11> ValueOptions{{
    {"--criteria",       TValueOption::Criteria},
    {"--team",           TValueOption::Team},
    {"--squad",          TValueOption::Squad},
    {"--shortlist",      TValueOption::Shortlist},
    {"--lang-db",        TValueOption::LangDB},
    {"--language",       TValueOption::Language},
    {"--columns",        TValueOption::Columns},
    {"--sort",           TValueOption::Sort},
    {"--format",         TValueOption::Format},
    {"--output",         TValueOption::Output},
    {"--save-shortlist", TValueOption::SaveShortlist},
}};
// clang-format on

struct TFlagName {
    const char* Name;
    // A pointer to the member to set, so one loop in ParseCliOptions handles each flag without a
    // switch.
    bool TCliOptions::*Flag;
};

// clang-format off
constexpr std::array<TFlagName, 4> Flags{{
    {"--info",    &TCliOptions::Info},
    {"--quiet",   &TCliOptions::Quiet},
    {"--help",    &TCliOptions::Help},
    {"--version", &TCliOptions::Version},
}};
// clang-format on

constexpr std::array<const char*, 3> Formats = {"csv", "txt", "html"};

// The columns marked as shown in the result column table, in table order.
std::vector<int32_t> DefaultColumns() {
    std::vector<int32_t> columns;
    for (int32_t i = 0; i < ResultColumnCount; ++i)
        if (ResultColumn(i)->Shown) columns.push_back(i);
    return columns;
}

// FindResultColumn reports an unknown title as a negative index; it is turned into an error here
// so that no negative index reaches the options. The option name serves the message alone.
int32_t ColumnByTitle(const QString& title, const QString& option) {
    const int32_t column = FindResultColumn(title);
    if (column < 0) throw EUsageError(QStringLiteral("unknown column title \"%1\" in %2").arg(title, option));
    return column;
}

// The words default and all are matched in exactly this spelling, and only when they are the whole
// value; inside a list they are looked up as titles.
std::vector<int32_t> ParseColumns(const QString& value) {
    if (value == QLatin1String("default")) return DefaultColumns();
    std::vector<int32_t> columns;
    if (value == QLatin1String("all")) {
        for (int32_t i = 0; i < ResultColumnCount; ++i) columns.push_back(i);
        return columns;
    }
    // The order given is kept and a repeated title is added again. Blanks around a title are
    // dropped, so "A, B" looks up "A" and "B"; an unknown title anywhere in the list rejects the
    // whole value.
    for (const QString& title : value.split(QLatin1Char(',')))
        columns.push_back(ColumnByTitle(title.trimmed(), QStringLiteral("--columns")));
    return columns;
}

// TITLE, TITLE:asc or TITLE:desc.
TSortRequest ParseSort(const QString& value) {
    // Column -1 is a placeholder until the title is resolved below; ascending stands when no
    // direction is given.
    TSortRequest sort{-1, TSortDirection::Ascending};
    QString title = value;
    // Splitting at the last colon leaves earlier ones in the title: "A:B:desc" gives the title
    // "A:B" and descending. What follows the last colon has to be a direction, so "A:B" alone is
    // refused, and so is "A:" with nothing after it.
    const qsizetype colon = value.lastIndexOf(QLatin1Char(':'));
    if (colon >= 0) {
        const QString suffix = value.mid(colon + 1);
        if (suffix.compare(QLatin1String("desc"), Qt::CaseInsensitive) == 0)
            sort.Direction = TSortDirection::Descending;
        else if (suffix.compare(QLatin1String("asc"), Qt::CaseInsensitive) != 0)
            throw EUsageError(QStringLiteral("--sort %1: the direction must be asc or desc").arg(value));
        title = value.left(colon);
    }
    sort.Column = ColumnByTitle(title.trimmed(), QStringLiteral("--sort"));
    return sort;
}

// Returns the lower-case spelling, so "CSV" is stored as "csv" and later code can compare exactly.
QString ParseFormat(const QString& value) {
    const QString lower = value.toLower();
    for (const char* format : Formats)
        if (lower == QLatin1String(format)) return lower;
    throw EUsageError(QStringLiteral("--format %1: the format must be csv, txt or html").arg(value));
}

// toInt clears ok for an empty value, for text such as "8x" and for a number beyond 32 bits, so
// these all end in the same error.
int32_t ParseLanguage(const QString& value) {
    bool ok = false;
    const int32_t id = value.toInt(&ok);
    if (!ok) throw EUsageError(QStringLiteral("--language %1: a language id is a whole number").arg(value));
    return id;
}

// Records one fill source; a second one is a mistake, whichever it is.
void SetSource(TCliOptions& options, TFillSource source, const QString& option, bool& sourceGiven) {
    // The flag is separate from options.Source because Source already holds a default. It also
    // refuses the same option twice, such as two --team.
    if (sourceGiven)
        throw EUsageError(option +
                          QStringLiteral(": the list is filled by only one of --criteria, --team and "
                                         "--shortlist"));
    sourceGiven = true;
    options.Source = source;
}

// Stores one value under its option. Apart from the three fill sources, an option given again
// replaces the earlier value, so the last --sort wins.
void Apply(TCliOptions& options, TValueOption option, const QString& name, const QString& value,
           bool& sourceGiven) {
    switch (option) {
        case TValueOption::Criteria:
            SetSource(options, TFillSource::Criteria, name, sourceGiven);
            options.CriteriaFile = value;
            break;
        case TValueOption::Team:
            SetSource(options, TFillSource::Team, name, sourceGiven);
            options.TeamText = value;
            break;
        case TValueOption::Squad:
            options.SquadName = value;
            break;
        case TValueOption::Shortlist:
            SetSource(options, TFillSource::Shortlist, name, sourceGiven);
            options.ShortlistFile = value;
            break;
        case TValueOption::LangDB:
            options.LangDBFile = value;
            break;
        case TValueOption::Language:
            options.LanguageID = ParseLanguage(value);
            break;
        case TValueOption::Columns:
            options.Columns = ParseColumns(value);
            break;
        case TValueOption::Sort:
            options.Sort = ParseSort(value);
            break;
        case TValueOption::Format:
            options.Format = ParseFormat(value);
            break;
        case TValueOption::Output:
            options.OutputFile = value;
            break;
        case TValueOption::SaveShortlist:
            options.SaveShortlistFile = value;
            break;
    }
}

}  // namespace

TCliOptions ParseCliOptions(const QStringList& arguments) {
    TCliOptions options;
    // Set before the pass so that --columns replaces the list as a whole instead of adding to it.
    options.Columns = DefaultColumns();
    bool sourceGiven = false;
    bool formatGiven = false;

    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // Whatever does not start with two dashes counts as the game file, including an argument
        // with a single dash.
        if (!argument.startsWith(QLatin1String("--"))) {
            if (!options.GameFile.isEmpty())
                throw EUsageError(
                    QStringLiteral("unexpected argument %1: only one game file is read").arg(argument));
            options.GameFile = argument;
            continue;
        }

        // --name value or --name=value.
        const qsizetype equals = argument.indexOf(QLatin1Char('='));
        // The cut is at the first equals sign, so "--team=A=B" has the name "--team" and the value
        // "A=B".
        const QString name = equals < 0 ? argument : argument.left(equals);

        bool known = false;
        // Flags and value options are searched one after the other. The names in the two tables
        // are distinct, so at most one row matches although neither loop stops at a match.
        for (const TFlagName& flag : Flags) {
            if (name != QLatin1String(flag.Name)) continue;
            if (equals >= 0) throw EUsageError(QStringLiteral("%1 takes no value").arg(name));
            options.*flag.Flag = true;
            known = true;
        }
        for (const TValueOptionName& option : ValueOptions) {
            if (name != QLatin1String(option.Name)) continue;
            // The inline form wins when there is an equals sign, even with nothing after it.
            // Otherwise the next argument is consumed by advancing i, whatever it looks like:
            // "--team --quiet" searches for the text "--quiet".
            QString value;
            if (equals >= 0)
                value = argument.mid(equals + 1);
            else if (i + 1 < arguments.size())
                value = arguments[++i];
            else
                throw EUsageError(QStringLiteral("%1 needs a value").arg(name));
            Apply(options, option.Option, name, value, sourceGiven);
            // Format starts out as "txt", so its value cannot tell whether --format was given; the
            // check against --output needs to know.
            formatGiven = formatGiven || option.Option == TValueOption::Format;
            known = true;
        }
        if (!known) throw EUsageError(QStringLiteral("unknown option %1").arg(name));
    }

    // Leaves before the checks below, so help works without a game file. Errors raised during the
    // pass, such as an unknown option, still come first.
    if (options.Help || options.Version) return options;
    if (options.GameFile.isEmpty())
        throw EUsageError(QStringLiteral("no game file given (varrow-cli GAME.fm)"));
    // Checked after the pass so that --squad may stand before --team.
    if (options.SquadName && options.Source != TFillSource::Team)
        throw EUsageError(QStringLiteral("--squad chooses a squad of the club given by --team"));
    // Two ways of choosing the format could contradict each other, so the pair is refused even
    // when they agree.
    if (formatGiven && !options.OutputFile.isEmpty())
        throw EUsageError(QStringLiteral("--format: the format of --output %1 is chosen by its extension")
                              .arg(options.OutputFile));
    return options;
}

// The defaults named in this text, language 8 and format txt, are written by hand and have to
// follow the initializers in TCliOptions.
QString UsageText() {
    return QStringLiteral(
        "Usage: varrow-cli GAME.fm [options]\n"
        "Loads an FM 2005 saved game read-only, lists its players and writes the list.\n"
        "\n"
        "The list (one of; without any, every player of the game):\n"
        "  --criteria FILE          the players a search with the criteria in FILE finds\n"
        "  --team TEXT [--squad NAME]  the players of the first club matching TEXT, or of its\n"
        "                           squad NAME\n"
        "  --shortlist FILE.slf     the players of a shortlist file\n"
        "\n"
        "Options:\n"
        "  --lang-db FILE           apply a language database after loading\n"
        "  --language ID            the language of the language database (default 8)\n"
        "  --columns LIST           default, all, or column titles separated by commas\n"
        "  --sort TITLE[:asc|:desc] sort as a click on that column header would\n"
        "  --format csv|txt|html    the format written to standard output (default txt)\n"
        "  --output FILE            write FILE instead, the format chosen by its extension\n"
        "  --save-shortlist FILE.slf  also write the listed players as a shortlist file\n"
        "  --info                   print what was loaded instead of a list\n"
        "  --quiet                  no status texts\n"
        "  --help, --version\n");
}

}  // namespace varrow::cli
