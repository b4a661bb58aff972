/*
 * Builds a table with one column per player and one row per fact, and marks the best value of each
 * comparable row. Each fill rebuilds everything: it turns the players into PlayerInfo records,
 * lays out the sections and finally updates the button that adds the user's own best player. That
 * button fills the table again with one more player. Table rows and m_rowKeys grow together, so an
 * index in one is valid in the other. The window keeps bare pointers to the game, the club and the
 * players, which must outlive its use of them.
 */
#include "gui/playerinfo/comparewindow.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "core/game/savegamedatabase.h"
#include "core/model/person.h"
#include "core/model/playerinfo.h"
#include "core/search/myclub.h"
#include "gui/playerinfo/bandcolors.h"

namespace varrow {

namespace {

// Item data role holding the mark, so that isMarkedBest needn't judge a cell by its font or
// background.
constexpr int BestRole = Qt::UserRole + 1;
constexpr size_t MaxCompared = 4;

// The groups compared, in the order of the player window's pages. The old positions repeat the
// positions' single ratings and are left out.
// clang-format off
constexpr InfoGroupId ComparedGroups[] = {
    InfoGroupId::Technical, InfoGroupId::Mental, InfoGroupId::Physical, InfoGroupId::Goalkeeping,
    InfoGroupId::HiddenAttributes, InfoGroupId::Positions, InfoGroupId::NewPositions, InfoGroupId::Ability,
    InfoGroupId::Reputation, InfoGroupId::ScoutRating, InfoGroupId::PersonData,
};
// clang-format on

}  // namespace

CompareWindow::CompareWindow(QWidget* parent)
    : QDialog(parent),
      m_table(new QTableWidget(this)),
      m_addMyBest(new QPushButton(tr("Add My &Best"), this)) {
    setObjectName(QStringLiteral("frmCompare"));
    setWindowTitle(tr("Compare Players"));
    setSizeGripEnabled(true);
    m_table->setObjectName(QStringLiteral("twCompare"));
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->setFocusPolicy(Qt::NoFocus);
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    // Each player's column is as wide as his name and club; four that do not fit scroll sideways.
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    m_table->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_table->setAlternatingRowColors(true);
    m_addMyBest->setObjectName(QStringLiteral("btnAddMyBest"));
    // Push buttons in a dialog are auto-default, so without this the Enter key could add a player.
    m_addMyBest->setAutoDefault(false);
    m_addMyBest->setToolTip(tr("Add your club's best player in the first player's position"));
    connect(m_addMyBest, &QPushButton::clicked, this, &CompareWindow::addMyBest);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_addMyBest);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_table);
    layout->addLayout(buttons);
}

// Needs a filled table, since the header lengths it adds up come from the rows and columns
// present.
void CompareWindow::fitToTable() {
    // As large as the table wants, within the screen; the table scrolls beyond that.
    const QHeaderView* columns = m_table->horizontalHeader();
    const QHeaderView* rows = m_table->verticalHeader();
    const int frame = 2 * m_table->frameWidth();
    const int scrollBar = m_table->verticalScrollBar()->sizeHint().width();
    QSize wanted(rows->sizeHint().width() + columns->length() + frame + scrollBar,
                 columns->sizeHint().height() + rows->length() + frame);
    const QMargins margins = layout()->contentsMargins();
    wanted += QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
    // The dialog is usually not shown yet, when isVisible() would be false; isVisibleTo tells
    // whether the button will take room once it is.
    if (m_addMyBest->isVisibleTo(this))
        wanted.rheight() += m_addMyBest->sizeHint().height() + layout()->spacing();
    const QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    // Multiplying first keeps the fraction in whole numbers: 1920 x 1080 gives at most 1728 x 972.
    if (screen) wanted = wanted.boundedTo(screen->availableGeometry().size() * 9 / 10);
    resize(wanted);
}

// The first player's best position group decides whom to look for, so a first person who isn't a
// player gives no candidate.
Person* CompareWindow::myBest() const {
    if (!m_myClub || m_players.empty() || m_players.size() >= MaxCompared) return nullptr;
    const PlayerView* first = m_players.front()->asPlayer();
    if (!first) return nullptr;
    Person* best = bestOfClub(*m_myClub, first->scoutRating()->bestGroup());
    // A best player who is already in the table is not offered again. When the club yields nobody,
    // the null pointer passes through, as m_players holds no nulls.
    return std::find(m_players.begin(), m_players.end(), best) == m_players.end() ? best : nullptr;
}

void CompareWindow::addMyBest() {
    Person* best = myBest();
    if (!best || !m_game) return;
    // fill clears m_players before it reads its argument, so it must be given a copy and not the
    // member itself.
    std::vector<Person*> players = m_players;
    players.push_back(best);
    fill(players, *m_game);
    fitToTable();
}

// A section row has a header but no cells, and its key has an empty caption.
void CompareWindow::addSection(const QString& title) {
    const int r = m_table->rowCount();
    m_table->insertRow(r);
    auto* header = new QTableWidgetItem(title);
    QFont bold = header->font();
    bold.setBold(true);
    header->setFont(bold);
    m_table->setVerticalHeaderItem(r, header);
    m_rowKeys.emplace_back(title, QString());
}

void CompareWindow::addRow(const Row& row) {
    const int r = m_table->rowCount();
    m_table->insertRow(r);
    m_table->setVerticalHeaderItem(r, new QTableWidgetItem(row.caption));
    m_rowKeys.emplace_back(row.section, row.caption);

    // The best of the comparable values; nothing is marked when they are all alike.
    std::vector<double> numbers;
    for (const Cell& cell : row.cells)
        if (cell.comparable) numbers.push_back(cell.number);
    // Looks for two unequal neighbours: 12, 15, 15 differ and both 15s get marked, while 12, 12,
    // 12 or a lone number marks nothing.
    const bool differ = numbers.size() > 1 && std::adjacent_find(numbers.begin(), numbers.end(),
                                                                 std::not_equal_to<>()) != numbers.end();
    const double best = numbers.empty()     ? 0
                        : row.lowerIsBetter ? *std::min_element(numbers.begin(), numbers.end())
                                            : *std::max_element(numbers.begin(), numbers.end());

    for (size_t c = 0; c < row.cells.size(); ++c) {
        const Cell& cell = row.cells[c];
        auto* item = new QTableWidgetItem(cell.text);
        item->setTextAlignment(Qt::AlignCenter);
        // Exact comparison of doubles works here because best is a copy of one of these numbers.
        const bool marked = differ && cell.comparable && cell.number == best;
        item->setData(BestRole, marked);
        if (row.banded && cell.comparable)
            item->setForeground(
                bandColor(attributeBand(static_cast<int>(cell.number), row.lowerIsBetter), palette()));
        if (marked) {
            QFont bold = item->font();
            bold.setBold(true);
            item->setFont(bold);
            QColor mark = palette().color(QPalette::Highlight);
            mark.setAlpha(70);
            item->setBackground(mark);
            item->setToolTip(tr("Best of the players compared"));
        }
        m_table->setItem(r, static_cast<int>(c), item);
    }
}

// Null players are skipped in both loops below, which keeps the columns in step with m_players.
void CompareWindow::fill(const std::vector<Person*>& players, const SaveGameDatabase& game) {
    m_game = &game;
    m_players.clear();
    for (Person* player : players)
        if (player) m_players.push_back(player);
    m_table->clear();
    // clear() removes the items but keeps the rows, and addRow appends at the end, so the old rows
    // must go as well.
    m_table->setRowCount(0);
    m_rowKeys.clear();
    std::vector<PlayerInfo> infos;
    for (Person* player : players)
        if (player) infos.push_back(makePlayerInfo(*player, game.gameDate));
    // The columns must exist before the first addRow, which places its cells by column index.
    m_table->setColumnCount(static_cast<int>(infos.size()));
    QStringList names;
    for (const PlayerInfo& info : infos) names << info.displayName;
    m_table->setHorizontalHeaderLabels(names);

    const auto textRow = [&infos](const QString& section, const QString& caption, auto text) {
        Row row{section, caption, {}, false, false};
        // Only the text is given, so comparable stays false and such a row is never marked, not
        // even for the age.
        for (const PlayerInfo& info : infos) row.cells.push_back({text(info)});
        return row;
    };
    const QString player = tr("Player");
    addSection(player);
    addRow(textRow(player, tr("Squad"), [](const PlayerInfo& i) { return i.teamName; }));
    addRow(textRow(player, tr("Position"), [](const PlayerInfo& i) { return i.positionText; }));
    addRow(textRow(player, tr("Nationality"), [](const PlayerInfo& i) { return i.nationality; }));
    addRow(textRow(player, tr("Age"), [](const PlayerInfo& i) { return QString::number(i.age); }));

    for (InfoGroupId id : ComparedGroups) {
        // The first player supplies titles and captions for all; with no players there is no
        // front() to read, and only the fixed sections remain.
        if (infos.empty()) break;
        const InfoGroup& first = infos.front().group(id);
        addSection(first.title);
        for (size_t r = 0; r < first.rows.size(); ++r) {
            const InfoRow& shape = first.rows[r];
            if (shape.isGap()) continue;
            // A reversed attribute is best where it is lowest, and its colours read the other way.
            Row row{first.title, shape.caption, {}, shape.reversed, shape.kind == InfoValueKind::Rating};
            for (const PlayerInfo& info : infos) {
                // Read by index with no check, so every player's group must have the same rows in
                // the same order as the first player's.
                const InfoRow& value = info.group(id).rows[r];
                row.cells.push_back({value.value, value.number, value.hasNumber()});
            }
            addRow(row);
        }
    }

    const QString contract = tr("Contract");
    addSection(contract);
    Row value{contract, tr("Value"), {}, false, false};
    Row wage{contract, tr("Wage"), {}, true, false};  // the cheaper player to keep is marked
    for (const PlayerInfo& info : infos) {
        value.cells.push_back({formatPounds(info.value), static_cast<double>(info.value), true});
        // Without a club contract the cell is not comparable; otherwise a player with no wage to
        // pay could win as the cheapest.
        if (info.hasClubContract)
            wage.cells.push_back({formatWeeklyWage(info.wage), static_cast<double>(info.wage), true});
        else
            wage.cells.push_back({QStringLiteral("-")});
    }
    addRow(value);
    addRow(wage);
    // Comes after the last row so that the widths suit all the texts, and before fitToTable, which
    // reads them.
    m_table->resizeColumnsToContents();
    // This is the only place that updates the button, so setMyClub has to be called before fill.
    // No club hides it; a club without a candidate only disables it.
    m_addMyBest->setVisible(m_myClub != nullptr);
    m_addMyBest->setEnabled(myBest() != nullptr);
}

void CompareWindow::showPlayers(const std::vector<Person*>& players, const SaveGameDatabase& game) {
    fill(players, game);
    fitToTable();
    exec();
}

// The section is part of the key so that a caption found in two sections stays unambiguous; an
// unknown pair gives -1.
int CompareWindow::rowOf(const QString& section, const QString& caption) const {
    for (size_t r = 0; r < m_rowKeys.size(); ++r)
        if (m_rowKeys[r].first == section && m_rowKeys[r].second == caption) return static_cast<int>(r);
    return -1;
}

bool CompareWindow::isMarkedBest(int row, int column) const {
    const QTableWidgetItem* item = m_table->item(row, column);
    // Section rows have no items, so they count as not marked.
    return item && item->data(BestRole).toBool();
}

}  // namespace varrow
