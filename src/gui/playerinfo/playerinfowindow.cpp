/*
 * Builds the player dialog once and refills its controls for each player. The constructor creates
 * the header, the tab pages and one box per information group, and sizes them from an empty
 * player. fill turns a person into a PlayerInfo and copies its texts and rows into the existing
 * controls; only the nested contract boxes are made anew. showPlayer is fill followed by a modal
 * exec, and showSelected guards it. The earlier save and the user's club are read during fill, so
 * they have to be set before it to have an effect.
 */
#include "gui/playerinfo/playerinfowindow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>

#include "core/game/earliersave.h"
#include "core/game/savegamedatabase.h"
#include "core/model/person.h"
#include "core/search/myclub.h"
#include "gui/playerinfo/attributegroupbox.h"
#include "gui/playerinfo/infogroupbox.h"

namespace varrow {

namespace {

// Object names the groups are known by, as the window's controls have always been named.
// clang-format off
constexpr const char* GroupObjectNames[InfoGroupCount] = {
    "gbTechnical", "gbMental", "gbPhysical", "gbGoalkeeping", "gbHiddenAttributes", "gbPositions",
    "gbOldPositions", "gbNewPositions", "gbAbility", "gbReputation", "gbScoutRating", "gbPersonData",
};
// clang-format on

// The classic window draws its groups 160 pixels wide and its info boxes 244 wide and at most 202
// high, with 13-pixel lines; with a larger font everything grows with the line.
// The name line's font against the window's.
constexpr double HeaderFontScale = 1.6;

// Scales a classic width with the line height, never below the classic size: scaled(160, 10) stays
// 160 and scaled(160, 26) gives 320. Multiplying before the integer division keeps the precision:
// scaled(244, 16) is 3904 / 13 = 300.
int scaled(int pixels, int lineHeight) {
    return pixels * std::max(13, lineHeight) / 13;
}

// Appends a column to the page. All columns get stretch 1, so they compete for the page's width on
// equal terms.
QVBoxLayout* column(QHBoxLayout* page) {
    auto* layout = new QVBoxLayout;
    layout->setSpacing(6);
    page->addLayout(layout, 1);
    return layout;
}

}  // namespace

PlayerInfoWindow::PlayerInfoWindow(QWidget* parent)
    : QDialog(parent),
      m_nameClub(new QLabel(this)),
      m_positionAge(new QLabel(this)),
      m_yourBestHere(new QLabel(this)),
      m_pages(new QTabWidget(this)),
      m_profileFirst(nullptr),
      m_hiddenFirst(nullptr),
      m_loan(nullptr),
      m_protection(nullptr),
      m_overview(new InfoGroupBox(tr("Overview"))),
      m_contracts(new InfoGroupBox(tr("Contract Details"))),
      m_findSimilar(new QPushButton(tr("Find &Similar Players"), this)) {
    // CustomizeWindowHint turns off the default decorations, so just the title and the close
    // button named here are asked for.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setObjectName(QStringLiteral("frmPlayerInfo"));
    const int lineHeight = fontMetrics().height();

    auto* header = new QWidget(this);
    header->setObjectName(QStringLiteral("pnlNameClub"));
    auto* headerLayout = new QVBoxLayout(header);
    headerLayout->setContentsMargins(4, 4, 4, 4);
    headerLayout->setSpacing(2);
    m_nameClub->setObjectName(QStringLiteral("lblNameClub"));
    m_positionAge->setObjectName(QStringLiteral("lblPositionAge"));
    // The name line stands out by its size relative to the user's font, so it grows with it.
    QFont big = m_nameClub->font();
    big.setBold(true);
    // pointSizeF() is -1 for a font whose size was set in pixels, so that case scales the pixel
    // size instead. A 10-point font becomes 16 points.
    if (big.pointSizeF() > 0)
        big.setPointSizeF(big.pointSizeF() * HeaderFontScale);
    else
        big.setPixelSize(qRound(big.pixelSize() * HeaderFontScale));
    m_nameClub->setFont(big);
    QFont bold = m_positionAge->font();
    bold.setBold(true);
    m_positionAge->setFont(bold);
    // Shown only when the user's club has someone in the player's position group.
    m_yourBestHere->setObjectName(QStringLiteral("lblYourBestHere"));
    m_yourBestHere->setAccessibleName(tr("Your best player in this position"));
    m_yourBestHere->hide();
    for (QLabel* label : {m_nameClub, m_positionAge, m_yourBestHere}) {
        label->setAlignment(Qt::AlignCenter);
        // The default format guesses whether a text is markup; plain text shows a name exactly as
        // it is written.
        label->setTextFormat(Qt::PlainText);
        headerLayout->addWidget(label);
    }

    // One index serves GroupObjectNames, m_groups and PlayerInfo::groups, and an InfoGroupId is
    // cast to it, so they all have to keep the same order.
    for (int i = 0; i < InfoGroupCount; ++i) {
        auto* box = new AttributeGroupBox(QString());
        box->setObjectName(QLatin1String(GroupObjectNames[i]));
        m_groups[static_cast<size_t>(i)] = box;
    }
    const auto groupBox = [this](InfoGroupId id) { return m_groups[static_cast<size_t>(id)]; };
    m_pages->setObjectName(QStringLiteral("pcPlayerInfo"));

    // Tabs are numbered in the order of these calls. placeGoalkeeping relies on Profile being tab
    // 0 and Hidden being tab 1.
    const auto addPage = [this](const char* name, const QString& title) {
        auto* page = new QWidget;
        page->setObjectName(QLatin1String(name));
        auto* layout = new QHBoxLayout(page);
        layout->setContentsMargins(6, 6, 6, 6);
        layout->setSpacing(6);
        m_pages->addTab(page, title);
        return layout;
    };
    const auto stack = [](QVBoxLayout* layout, std::initializer_list<QWidget*> widgets) {
        for (QWidget* widget : widgets) layout->addWidget(widget);
        // The stretch takes the spare height, so the boxes stay at the top. placeGoalkeeping
        // inserts at position 0 and so stays above it.
        layout->addStretch(1);
    };

    QHBoxLayout* profile = addPage("tsProfile", tr("&Profile"));
    // This column and the first one of the Hidden page are remembered because placeGoalkeeping
    // exchanges their boxes.
    m_profileFirst = column(profile);
    stack(m_profileFirst, {groupBox(InfoGroupId::Technical)});
    stack(column(profile), {groupBox(InfoGroupId::Mental)});
    stack(column(profile), {groupBox(InfoGroupId::Physical)});

    QHBoxLayout* hidden = addPage("tsHidden", tr("&Hidden"));
    m_hiddenFirst = column(hidden);
    stack(m_hiddenFirst, {groupBox(InfoGroupId::Goalkeeping)});
    stack(column(hidden), {groupBox(InfoGroupId::HiddenAttributes)});
    // A column without boxes takes its share of the width, so the two groups don't spread over the
    // whole page.
    column(hidden);

    QHBoxLayout* positions = addPage("tsPositions", tr("P&ositions"));
    stack(column(positions), {groupBox(InfoGroupId::Positions)});
    stack(column(positions), {groupBox(InfoGroupId::OldPositions)});
    stack(column(positions), {groupBox(InfoGroupId::NewPositions)});

    QHBoxLayout* ability = addPage("tsAbility", tr("&Ability"));
    stack(column(ability), {groupBox(InfoGroupId::Ability), groupBox(InfoGroupId::Reputation)});
    stack(column(ability), {groupBox(InfoGroupId::ScoutRating)});
    stack(column(ability), {groupBox(InfoGroupId::PersonData)});

    QHBoxLayout* information = addPage("tsInformation", tr("&Information"));
    m_overview->setObjectName(QStringLiteral("gbOverview"));
    m_contracts->setObjectName(QStringLiteral("gbContractDetails"));
    // The boxes share the page's width, so long squad-status texts fit beside their captions.
    for (InfoGroupBox* box : {m_overview, m_contracts}) {
        box->setMinimumWidth(scaled(244, lineHeight));
        // With 13-pixel lines this is 15 * 13 + 7 = 202 pixels.
        box->setMaxHeight(15 * box->lineHeight() + 7);
        auto* layout = new QVBoxLayout;
        layout->addWidget(box);
        layout->addStretch(1);
        information->addLayout(layout, 1);
    }

    // The groups' rows come from an empty player, so every page has its size before the first one.
    Person nobody;
    const PlayerInfo empty = makePlayerInfo(nobody, GameDate{});
    for (int i = 0; i < InfoGroupCount; ++i) {
        // Titles are set here once; fill replaces just the rows. Title and rows come before the
        // minimum width, because the size hint has to take them in.
        m_groups[static_cast<size_t>(i)]->setTitle(empty.groups[static_cast<size_t>(i)].title);
        m_groups[static_cast<size_t>(i)]->setRows(empty.groups[static_cast<size_t>(i)].rows);
        // At least the classic width, and never narrower than the captions and values need.
        m_groups[static_cast<size_t>(i)]->setMinimumWidth(
            std::max(scaled(160, lineHeight), m_groups[static_cast<size_t>(i)]->minimumSizeHint().width()));
    }
    // The two notes are added once, and fill changes their texts for each player.
    m_loan = groupBox(InfoGroupId::Physical)->addNote();
    m_protection = groupBox(InfoGroupId::Physical)->addNote();

    m_findSimilar->setObjectName(QStringLiteral("btnFindSimilar"));
    // Buttons in a dialog are auto-default, so without this Enter could press the button and close
    // the window.
    m_findSimilar->setAutoDefault(false);
    m_findSimilar->setToolTip(tr("List the players most like this one"));
    connect(m_findSimilar, &QPushButton::clicked, this, [this] {
        // The pointer is copied before accept, since a slot run by accept could refill the window
        // and change m_player. The signal follows accept because it promises that the window has
        // closed. Before the first fill there is no player and nothing is emitted.
        Person* player = m_player;
        accept();
        if (player) emit findSimilarRequested(player);
    });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_findSimilar);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(header);
    layout->addWidget(m_pages);
    layout->addLayout(buttons);
    // The window takes its layout's size hint and follows it when the contents change; the user
    // can't resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// Puts the goalkeeping box first on the Profile page for a goalkeeper and the technical box there
// for anyone else; the other one goes to the Hidden page.
void PlayerInfoWindow::placeGoalkeeping(bool goalkeeperLayout) {
    AttributeGroupBox* technical = m_groups[static_cast<size_t>(InfoGroupId::Technical)];
    AttributeGroupBox* goalkeeping = m_groups[static_cast<size_t>(InfoGroupId::Goalkeeping)];
    AttributeGroupBox* first = goalkeeperLayout ? goalkeeping : technical;
    AttributeGroupBox* second = goalkeeperLayout ? technical : goalkeeping;
    // indexOf gives -1 for a box that is not in the column. When the right one is there already,
    // as for two outfield players in a row, nothing moves.
    if (m_profileFirst->indexOf(first) >= 0) return;
    // Both keep the first place of their page; the page shown stays the same.
    const int current = m_pages->currentIndex();
    m_profileFirst->removeWidget(second);
    m_hiddenFirst->removeWidget(first);
    m_profileFirst->insertWidget(0, first);
    m_hiddenFirst->insertWidget(0, second);
    first->setParent(m_pages->widget(0));
    second->setParent(m_pages->widget(1));
    // Qt hides a widget when its parent changes, so both boxes have to be shown again.
    first->show();
    second->show();
    m_pages->setCurrentIndex(current);
}

// Keeps a pointer to the player for the Find Similar button, so the player has to stay alive as
// long as the button can be pressed.
void PlayerInfoWindow::fill(Person& player, const SaveGameDatabase& game) {
    m_player = &player;
    // Holds the changes until makePlayerInfo has returned, as it gets just a pointer to them;
    // without an earlier save that pointer is null.
    std::optional<ChangesSince> changes;
    if (m_earlier) changes = ChangesSince{m_earlier->sinceText(), m_earlier->find(player.uniqueID)};
    const PlayerInfo info = makePlayerInfo(player, game.gameDate, changes ? &*changes : nullptr);
    // The title names the earlier save the changes beside the values are counted from.
    setWindowTitle(info.changesSince.isEmpty()
                       ? info.caption
                       : info.caption + (info.newSince ? tr(" - new ") : tr(" - changes ")) +
                             info.changesSince);
    m_nameClub->setText(info.nameClub);
    m_positionAge->setText(info.positionAge);
    m_yourBestHere->setText(yourBestHereText(m_myClub, player));
    m_yourBestHere->setVisible(!m_yourBestHere->text().isEmpty());
    placeGoalkeeping(info.goalkeeperLayout);
    for (int i = 0; i < InfoGroupCount; ++i)
        m_groups[static_cast<size_t>(i)]->setRows(info.groups[static_cast<size_t>(i)].rows);
    m_loan->setText(info.loanLine);
    m_protection->setText(info.protectionLine);

    // addLine appends, so the lines of the previous player have to go first. The same holds for
    // the contracts below.
    m_overview->clear();
    for (const InfoLine& line : info.overview)
        m_overview->addLine(line.caption, line.value, line.highlighted);
    m_contracts->clear();
    for (const ContractInfo& contract : info.contracts) {
        auto* box = new InfoGroupBox(contract.employer);
        // The box gets its width before its lines, so that they are not laid out against a new
        // widget's default size.
        box->resize(m_contracts->width(), box->height());
        for (const InfoLine& line : contract.lines) box->addLine(line.caption, line.value, line.highlighted);
        m_contracts->addBox(box);
    }
}

// Blocks until the window is closed. The controls are filled before exec, so the window appears
// with its final contents.
void PlayerInfoWindow::showPlayer(Person& player, const SaveGameDatabase& game) {
    fill(player, game);
    exec();
}

// An empty selection, several players or a single null pointer give false and leave the window as
// it was.
bool PlayerInfoWindow::showSelected(const std::vector<Person*>& selected, const SaveGameDatabase& game) {
    if (selected.size() != 1 || !selected.front()) return false;
    showPlayer(*selected.front(), game);
    return true;
}

}  // namespace varrow
