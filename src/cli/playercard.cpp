/*
 * Looks up a player by unique id and renders an already filled PlayerInfo either as a fixed-width
 * text card or as a JSON object. The text path turns info groups into columns of lines, joins them
 * into rows with sideBySide, then appends the overview and contract lines. The JSON path walks the
 * same structure and assembles the bytes by hand, so its commas and brackets depend on loop
 * positions, while strings taken from the info pass through jsonString for quoting. Neither
 * renderer changes the info or keeps anything between calls.
 */
#include "playercard.h"

#include <QStringList>
#include <algorithm>
#include <vector>

#include "core/base/errors.h"
#include "core/base/jsontext.h"
#include "core/game/savegamedatabase.h"
#include "core/model/person.h"
#include "core/model/personcontainer.h"
#include "core/model/playerinfo.h"

namespace varrow::cli {

namespace {

// Characters a column of the text card takes, and the space between two columns.
constexpr qsizetype columnWidth = 30;
constexpr qsizetype ColumnGap = 3;
constexpr qsizetype CaptionWidth = 20;

// A column of the text card: a title and its lines.
using Column = QStringList;

// The padding between the two makes the value end at the given width: at width 30, an 8-character
// caption and a 2-character value get 20 spaces. When the two already fill the width, one space
// still separates them and the line runs over.
QString captionAndValue(const QString& caption, const QString& value, qsizetype width) {
    const qsizetype room = std::max<qsizetype>(1, width - caption.size() - value.size());
    return caption + QString(room, QLatin1Char(' ')) + value;
}

// The value and, when there is one, its change since the earlier save in a field of its own.
QString valueText(const InfoRow& row) {
    // The change is padded on the left to four characters, and a longer one is kept whole. Because
    // captionAndValue right-aligns the combined text, the value itself moves left by that field.
    return row.change ? row.value + formatChangeNumber(*row.change).rightJustified(4) : row.value;
}

Column groupColumn(const InfoGroup& group) {
    Column column{group.title};
    for (const InfoRow& row : group.rows)
        column << (row.isGap() ? QString() : captionAndValue(row.caption, valueText(row), columnWidth));
    return column;
}

// The line that names the earlier save the changes are counted from; empty without one.
QString changesLine(const PlayerInfo& info) {
    if (info.changesSince.isEmpty()) return QString();
    return (info.newSince ? QStringLiteral("New ") : QStringLiteral("Changes ")) + info.changesSince;
}

// Columns side by side, as the window's pages place their groups.
QString sideBySide(const std::vector<Column>& columns) {
    qsizetype height = 0;
    for (const Column& column : columns) height = std::max(height, column.size());
    QString text;
    for (qsizetype line = 0; line < height; ++line) {
        QString row;
        for (size_t c = 0; c < columns.size(); ++c) {
            // A column shorter than the tallest one yields empty cells, which are still padded, so
            // the columns to its right stay aligned.
            const QString cell = line < columns[c].size() ? columns[c][line] : QString();
            // Cells before the last are padded to 33 characters. Nothing is cut: a longer cell
            // pushes the rest of its line to the right.
            row += c + 1 < columns.size() ? cell.leftJustified(columnWidth + ColumnGap) : cell;
        }
        while (row.endsWith(QLatin1Char(' '))) row.chop(1);
        text += row + QLatin1Char('\n');
    }
    return text;
}

// Caption and value lines with a caption written once for consecutive equal captions, as the
// window's info boxes do; a highlighted value is marked with "*".
QString infoLines(const std::vector<InfoLine>& lines, const QString& indent, bool& anyHighlighted) {
    QString text;
    QString previous;
    bool first = true;
    for (const InfoLine& line : lines) {
        const QString caption = !first && line.caption == previous ? QString() : line.caption;
        text += indent + caption.leftJustified(CaptionWidth) + QLatin1Char(' ') + line.value +
                (line.highlighted ? QStringLiteral(" *") : QString()) + QLatin1Char('\n');
        // The flag is only ever raised here, so a caller can pass the same variable through
        // several calls and learn whether one of them marked a value.
        anyHighlighted = anyHighlighted || line.highlighted;
        // This keeps the real caption rather than the blanked one; otherwise the third of three
        // equal captions would be written again.
        previous = line.caption;
        first = false;
    }
    return text;
}

// One line becomes an array of caption, value and highlight flag, the flag being a bare JSON
// boolean.
QByteArray jsonLine(const InfoLine& line) {
    return '[' + jsonString(line.caption) + ", " + jsonString(line.value) + ", " +
           (line.highlighted ? "true" : "false") + ']';
}

// The indent is that of the line on which the array opens: elements go two spaces deeper and the
// closing bracket returns to it. The opening bracket gets no indent because it follows a key.
QByteArray jsonLines(const std::vector<InfoLine>& lines, const QByteArray& indent) {
    if (lines.empty()) return "[]";
    QByteArray json = "[\n";
    for (size_t i = 0; i < lines.size(); ++i)
        json += indent + "  " + jsonLine(lines[i]) + (i + 1 < lines.size() ? ",\n" : "\n");
    return json + indent + ']';
}

}  // namespace

Person& findCardPlayer(const SaveGameDatabase& game, int32_t uniqueId) {
    // The cast gives null both for a null result and for a record that is not a Person, so both
    // cases end in the first error.
    auto* person = dynamic_cast<Person*>(game.people->findByUniqueID(uniqueId));
    if (!person) throw VarrowError(QStringLiteral("No person has the unique id %1.").arg(uniqueId));
    if (!person->asPlayer())
        throw VarrowError(QStringLiteral("The person with the unique id %1 is not a player.").arg(uniqueId));
    return *person;
}

QByteArray cardText(const PlayerInfo& info, const QString& yourBestHere) {
    const auto group = [&info](InfoGroupId id) { return groupColumn(info.group(id)); };
    QString text = info.caption + QLatin1Char('\n') + info.nameClub + QLatin1Char('\n') + info.positionAge +
                   QLatin1Char('\n');
    if (!info.changesSince.isEmpty()) text += changesLine(info) + QLatin1Char('\n');
    if (!yourBestHere.isEmpty()) text += yourBestHere + QLatin1Char('\n');
    text += QLatin1Char('\n');

    // The loan and protection lines go under the physical rows, right-aligned to the column width
    // so that they end where the values end. One empty line precedes them, whether one or both are
    // present.
    Column physical = group(InfoGroupId::Physical);
    if (!info.loanLine.isEmpty() || !info.protectionLine.isEmpty()) physical << QString();
    for (const QString& line : {info.loanLine, info.protectionLine})
        if (!line.isEmpty()) physical << line.rightJustified(columnWidth);
    // The layout flag only swaps the places of two groups: a goalkeeper has Goalkeeping beside
    // Mental and Technical in the second block, other players the reverse. Both groups are printed
    // either way.
    const InfoGroupId first = info.goalkeeperLayout ? InfoGroupId::Goalkeeping : InfoGroupId::Technical;
    const InfoGroupId second = info.goalkeeperLayout ? InfoGroupId::Technical : InfoGroupId::Goalkeeping;
    Column abilities = group(InfoGroupId::Ability);
    // Appending a list to a list adds its lines, so Ability and Reputation share one column with
    // an empty line between them.
    abilities << QString() << group(InfoGroupId::Reputation);

    text += sideBySide({group(first), group(InfoGroupId::Mental), physical}) + QLatin1Char('\n');
    text += sideBySide({group(second), group(InfoGroupId::HiddenAttributes)}) + QLatin1Char('\n');
    text += sideBySide({group(InfoGroupId::Positions), group(InfoGroupId::OldPositions),
                        group(InfoGroupId::NewPositions)}) +
            QLatin1Char('\n');
    text += sideBySide({abilities, group(InfoGroupId::ScoutRating), group(InfoGroupId::PersonData)}) +
            QLatin1Char('\n');

    // One flag runs through the overview and all contracts, so the footnote is printed at most
    // once, after the last of them.
    bool highlighted = false;
    text += QStringLiteral("Overview\n") + infoLines(info.overview, QString(), highlighted);
    text += QStringLiteral("\nContract Details\n");
    for (const ContractInfo& contract : info.contracts)
        text += QStringLiteral("  ") + contract.employer + QLatin1Char('\n') +
                infoLines(contract.lines, QStringLiteral("    "), highlighted);
    if (highlighted) text += QStringLiteral("\n* the clause in force\n");
    return text.toUtf8();
}

QByteArray cardJson(const PlayerInfo& info, const QString& yourBestHere) {
    QByteArray json = "{\n";
    json += "  \"caption\": " + jsonString(info.caption) + ",\n";
    json += "  \"nameClub\": " + jsonString(info.nameClub) + ",\n";
    json += "  \"positionAge\": " + jsonString(info.positionAge) + ",\n";
    if (!yourBestHere.isEmpty()) json += "  \"yourBestHere\": " + jsonString(yourBestHere) + ",\n";
    json += QByteArray("  \"goalkeeperLayout\": ") + (info.goalkeeperLayout ? "true" : "false") + ",\n";

    json += "  \"groups\": {\n";
    for (size_t g = 0; g < info.groups.size(); ++g) {
        const InfoGroup& group = info.groups[g];
        // Gap rows are dropped, so the commas come from join over the rows that were kept; a test
        // on the row index would leave a stray comma after a trailing gap.
        QByteArrayList rows;
        for (const InfoRow& row : group.rows)
            if (!row.isGap()) rows << '[' + jsonString(row.caption) + ", " + jsonString(row.value) + ']';
        json += "    " + jsonString(group.title) + ": [\n      " + rows.join(",\n      ") + "\n    ]" +
                (g + 1 < info.groups.size() ? ",\n" : "\n");
    }
    json += "  },\n";

    json += "  \"physicalLines\": {\"loan\": " + jsonString(info.loanLine) +
            ", \"protection\": " + jsonString(info.protectionLine) + "},\n";
    json += "  \"overview\": " + jsonLines(info.overview, "  ") + ",\n";

    json += "  \"contracts\": [";
    for (size_t c = 0; c < info.contracts.size(); ++c) {
        const ContractInfo& contract = info.contracts[c];
        // The separator is written before each contract, so the end of the array depends only on
        // whether there were contracts: "[]" without them, a bracket on its own line with them.
        json += (c == 0 ? "\n" : ",\n");
        json += "    {\"employer\": " + jsonString(contract.employer) +
                ", \"lines\": " + jsonLines(contract.lines, "    ") + '}';
    }
    json += info.contracts.empty() ? "]" : "\n  ]";
    // This object is optional and comes last, so it brings its own leading comma; without it the
    // contracts array ends the object correctly.
    if (!info.changesSince.isEmpty()) {
        // The rows' changes since the earlier save, group by group; none for a player new since.
        json += ",\n  \"changes\": {\n    \"since\": " + jsonString(info.changesSince) +
                ",\n    \"new\": " + (info.newSince ? "true" : "false") + ",\n    \"groups\": {";
        QByteArrayList groups;
        for (const InfoGroup& group : info.groups) {
            QByteArrayList rows;
            for (const InfoRow& row : group.rows)
                if (row.change)
                    rows << '[' + jsonString(row.caption) + ", " + QByteArray::number(*row.change) + ']';
            // A group without a changed row is left out. When no group remains, the result is an
            // empty object, "groups": {}.
            if (!rows.isEmpty())
                groups << "\n      " + jsonString(group.title) + ": [\n        " + rows.join(",\n        ") +
                              "\n      ]";
        }
        json += groups.join(',') + (groups.isEmpty() ? "}" : "\n    }") + "\n  }";
    }
    return json + "\n}\n";
}

}  // namespace varrow::cli
