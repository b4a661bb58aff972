/*
 * Exercises the result list from every kind of fill through sorting, type-ahead and shortlist
 * files to the two search dialogs. Two orders run side by side: Listed() gives the players as they
 * were found, and Rows() gives them as shown under the current sort. Sorting changes only the
 * shown order, while a new fill replaces the players and is shown in the sort already chosen.
 * Shortlists are saved in the found order. Row numbers are therefore valid only until the next
 * sort or fill.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>

#include "SearchWorld.h"
#include "ShortlistWriter.h"
#include "export/FMShortListFile.h"
#include "model/FMClub.h"
#include "model/FMTeam.h"
#include "savefile/LoadErrors.h"
#include "search/ResultColumns.h"
#include "search/SearchCriteria.h"

using namespace varrow;
using namespace varrow::test;

namespace {

using V = std::vector<int32_t>;

// Columns are looked up by title, so the tests do not depend on their places in the table.
const int32_t AbilityColumn = FindResultColumn(QStringLiteral("Ability"));
const int32_t ContractEndColumn = FindResultColumn(QStringLiteral("Contract End"));
const int32_t RatingColumn = FindResultColumn(QStringLiteral("Scout Rating"));

class VarrowSearchTest : public SearchWorldTest {
protected:
    // The file closes when the function returns, so the bytes are on disk before a test loads
    // them.
    void WriteFile(const QString& name, const QByteArray& bytes) {
        QFile file(FilePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // Every neighbouring pair of rows in order under the column, in the current direction.
    void ExpectSortedBy(int32_t column) {
        // CompareRows ignores the current direction, so the sign is turned for a descending list:
        // a result of 1 becomes -1 and passes. Equal rows give 0 and pass either way, so the order
        // of ties needs its own check.
        const int sign = search.SortDirection() == TSortDirection::Ascending ? 1 : -1;
        for (int32_t row = 0; row + 1 < search.Count(); ++row)
            EXPECT_LE(sign * search.CompareRows(row, row + 1, column), 0)
                << "rows " << row << ", " << row + 1;
    }
};

}  // namespace

TEST_F(VarrowSearchTest, AllPlayersAreListedInPlayerListOrderAndShownByName) {
    QStringList status;
    search.SetOnStatus([&](const QString& text) { status << text; });
    search.FillAllPlayers();
    // The Name order ignores case and files Ó with O. The comma counts too, since "Smith, John"
    // stands before "SMITHERS, Al".
    EXPECT_EQ(Listed(), (V{Tomas, Anna, John, Al, Pia, Bebeto}));
    // "Bebeto", "Ólafsson, Pia", "smith, Anna", "Smith, John", "SMITHERS, Al", "Varek, Tomas"
    EXPECT_EQ(Rows(), (V{Bebeto, Pia, Anna, John, Al, Tomas}));
    EXPECT_EQ(status, (QStringList{"Clearing List", "Sorting Result"}));
}

TEST_F(VarrowSearchTest, SetResultsKeepsOnlyPlayers) {
    // The null entry, the staff member and the youth are dropped without disturbing the order of
    // the rest. Al stays twice, because repeated players are not merged.
    search.SetResults({Person(Staff), Person(Al), nullptr, Person(Youth), Person(Tomas), Person(Al)});
    EXPECT_EQ(Listed(), (V{Al, Tomas, Al}));
    search.Clear();
    EXPECT_EQ(search.Count(), 0);
    EXPECT_EQ(search.RowPlayer(0), nullptr);
}

TEST_F(VarrowSearchTest, SortsAreStableInBothDirections) {
    search.FillAllPlayers();  // by Name: Bebeto, Pia, Anna, John, Al, Tomas

    // Abilities: Tomas and John 150, Anna and Pia 120, Al 90, Bebeto 60. Equal abilities keep the
    // Name order, whichever way the list runs.
    search.ClickHeader(AbilityColumn);
    // For numbers, ascending means the highest first, so the first click puts the 150s on top.
    EXPECT_EQ(search.SortDirection(), TSortDirection::Ascending);
    EXPECT_EQ(Rows(), (V{John, Tomas, Pia, Anna, Al, Bebeto}));
    ExpectSortedBy(AbilityColumn);
    search.ClickHeader(AbilityColumn);
    EXPECT_EQ(search.SortDirection(), TSortDirection::Descending);
    // This is not the first list turned upside down: Pia still precedes Anna and John precedes
    // Tomas. Reversing the rows would swap both pairs.
    EXPECT_EQ(Rows(), (V{Bebeto, Al, Pia, Anna, John, Tomas}));
    ExpectSortedBy(AbilityColumn);

    // From Name descending, the ties come the other way round.
    search.SortBy(NameColumn, TSortDirection::Descending);
    EXPECT_EQ(Rows(), (V{Tomas, Al, John, Anna, Pia, Bebeto}));
    search.ClickHeader(AbilityColumn);
    // Each sort starts from the rows as shown, not from the found order, so the previous sort
    // decides the ties.
    EXPECT_EQ(Rows(), (V{Tomas, John, Anna, Pia, Al, Bebeto}));

    // Results keep the order the players were found in.
    EXPECT_EQ(Listed(), (V{Tomas, Anna, John, Al, Pia, Bebeto}));
}

TEST_F(VarrowSearchTest, ContractEndPutsPlayersWithoutAClubContractFirst) {
    search.FillAllPlayers();
    search.ClickHeader(ContractEndColumn);
    // John (loan only) and Al (none) show 01.01.1900; then 2006, 2007, 2008, 2009.
    EXPECT_EQ(Rows(), (V{John, Al, Anna, Pia, Tomas, Bebeto}));
    search.ClickHeader(ContractEndColumn);
    // The dates now run from 2009 down to 1900, but John stays ahead of Al because their dates are
    // equal.
    EXPECT_EQ(Rows(), (V{Bebeto, Tomas, Pia, Anna, John, Al}));
}

TEST_F(VarrowSearchTest, ScoutRatingSortsHighestFirst) {
    search.FillAllPlayers();
    search.ClickHeader(RatingColumn);
    // The starting value lies above any rating, so the first row passes. Reading the ratings
    // directly proves the direction, which ExpectSortedBy alone could not: it would accept a
    // comparison that was consistently the wrong way round.
    double previous = 1e9;
    for (int32_t row = 0; row < search.Count(); ++row) {
        const double rating = search.RowPlayer(row)->AsPlayer()->GetScoutRating()->BestRating;
        EXPECT_LE(rating, previous);
        previous = rating;
    }
    ExpectSortedBy(RatingColumn);
}

TEST_F(VarrowSearchTest, EveryColumnSortsInTheOrderOfItsComparison) {
    search.FillAllPlayers();
    // SortBy sets the direction outright, where ClickHeader would toggle it. Each column is sorted
    // from the order the previous one left.
    for (int32_t column = 0; column < ResultColumnCount; ++column) {
        SCOPED_TRACE(ResultColumn(column)->Title);
        search.SortBy(column, TSortDirection::Ascending);
        ExpectSortedBy(column);
        search.SortBy(column, TSortDirection::Descending);
        ExpectSortedBy(column);
    }
}

TEST_F(VarrowSearchTest, CompareRowsByKind) {
    search.FillAllPlayers();
    // CompareRows takes row numbers, so the players are translated once. The numbers hold because
    // nothing in this test sorts again.
    const int32_t tomas = RowOf(Tomas), john = RowOf(John), al = RowOf(Al), anna = RowOf(Anna);
    const struct {
        const char* name;
        int32_t a, b, column;
        int expected;
    } cases[] = {
        {"text A before Z", john, tomas, NameColumn, -1},
        {"text ignores case", anna, al, NameColumn, -1},  // "smith, Anna" before "SMITHERS, Al"
        {"equal texts", tomas, anna, FindResultColumn(QStringLiteral("Club")), 0},
        {"equal numbers", tomas, john, AbilityColumn, 0},
        {"higher number first", tomas, al, AbilityColumn, -1},
        {"lower number after", al, tomas, AbilityColumn, 1},
        {"earlier date first", al, tomas, ContractEndColumn, -1},
        {"equal dates", al, john, ContractEndColumn, 0},
        {"column outside the table", tomas, al, ResultColumnCount, 0},
    };
    // Numbers and dates run opposite ways: 150 against 90 gives -1 because the higher comes first,
    // while 1900 against 2008 gives -1 because the earlier comes first. The column one past the
    // last compares as equal.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(search.CompareRows(c.a, c.b, c.column), c.expected);
    }
}

TEST_F(VarrowSearchTest, HeaderClicks) {
    search.FillAllPlayers();
    EXPECT_EQ(search.SortColumn(), NameColumn);
    EXPECT_EQ(search.SortDirection(), TSortDirection::Ascending);

    // The first click on the Name header puts Z on top.
    search.ClickHeader(NameColumn);
    EXPECT_EQ(search.SortDirection(), TSortDirection::Descending);
    EXPECT_EQ(search.RowPlayer(0), Person(Tomas));
    search.ClickHeader(NameColumn);
    EXPECT_EQ(search.SortDirection(), TSortDirection::Ascending);
    EXPECT_EQ(search.RowPlayer(0), Person(Bebeto));

    // Another column starts ascending, whatever the direction was.
    search.ClickHeader(NameColumn);
    search.ClickHeader(AbilityColumn);
    EXPECT_EQ(search.SortColumn(), AbilityColumn);
    EXPECT_EQ(search.SortDirection(), TSortDirection::Ascending);

    // A new fill is shown in the current sort.
    search.FillFromClub(db.Clubs->Get(0));
    // Anna, Anna and Pia all have 120 and stand in the order they were found. A fill starts the
    // sort afresh, so the earlier Name order no longer decides ties.
    EXPECT_EQ(Rows(), (V{Tomas, Anna, Anna, Pia, Bebeto}));
}

TEST_F(VarrowSearchTest, TypeAheadMatchesTheStartOfTheName) {
    search.FillAllPlayers();
    search.ClickHeader(AbilityColumn);  // the Name is matched whatever the sort column
    const struct {
        const char* typed;
        int32_t from;
        int32_t person;  // -1: no row
    } cases[] = {
        {"smi", 0, John},  // John is above Anna when sorted by ability
        {"SMI", 0, John},  {"smith, a", 0, Anna}, {"smithe", 0, Al},          {"óla", 0, Pia},
        {"var", 0, Tomas}, {"smi", 2, Anna},  // the walk starts at the row given and wraps round
        {"var", 2, Tomas}, {"x", 0, -1},          {"bebeto and more", 0, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // The rows are John, Tomas, Pia, Anna, Al, Bebeto. "smi" from row 2 passes Pia and stops
        // at Anna in row 3, while "var" from row 2 runs off the end and finds Tomas in row 1.
        // Typed text longer than the name, as in "bebeto and more", does not match.
        const int32_t row = search.FindIncremental(QString::fromUtf8(c.typed), c.from);
        EXPECT_EQ(row, c.person < 0 ? -1 : RowOf(c.person));
    }
    // The result reads like a comparison: 0 means that the name starts with the text.
    EXPECT_EQ(search.MatchIncremental(RowOf(John), QStringLiteral("sMiTh")), 0);
    EXPECT_NE(search.MatchIncremental(RowOf(Tomas), QStringLiteral("smith")), 0);
}

TEST_F(VarrowSearchTest, TeamAndClubFills) {
    QStringList status;
    search.SetOnStatus([&](const QString& text) { status << text; });

    search.FillFromTeam(db.Teams->Get(0));  // members Tomas, Anna, the staff member, Bebeto
    EXPECT_EQ(Listed(), (V{Tomas, Anna, Bebeto}));
    EXPECT_EQ(status, (QStringList{"Clearing List", "Sorting Result"}));

    search.FillFromClub(db.Clubs->Get(0));  // first team, then reserves: Anna is in both
    // A club fill adds one entry for each squad a player belongs to, so Anna is listed twice.
    EXPECT_EQ(Listed(), (V{Tomas, Anna, Bebeto, Anna, Pia}));
    EXPECT_EQ(Rows(), (V{Bebeto, Pia, Anna, Anna, Tomas}));

    search.FillFromClub(db.Clubs->Get(1));
    EXPECT_EQ(Listed(), (V{John}));

    // A null club empties the list instead of leaving the last one in place.
    search.FillFromClub(nullptr);
    EXPECT_EQ(search.Count(), 0);
}

TEST_F(VarrowSearchTest, ShortlistRoundTripKeepsTheListingOrder) {
    search.FillFromClub(db.Clubs->Get(0));
    // Sorting by ability makes the shown order differ from the found order, so the file reveals
    // which of the two was saved.
    search.ClickHeader(AbilityColumn);
    const QString path = FilePath(QStringLiteral("Castor.slf"));
    search.SaveShortlist(path);

    TFMShortListFile file;
    file.LoadFromFile(path);
    std::vector<int32_t> ids;
    for (int32_t i = 0; i < file.Count(); ++i) ids.push_back(file.GetItem(i));
    EXPECT_EQ(
        ids, (V{UniqueIDOf(Tomas), UniqueIDOf(Anna), UniqueIDOf(Bebeto), UniqueIDOf(Anna), UniqueIDOf(Pia)}));
    QFile raw(path);
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    // The id is stored low byte first, so 1F 00 00 00 is 31. The explicit length is needed because
    // the literal contains zero bytes.
    EXPECT_EQ(raw.readAll().mid(10, 4), QByteArray("\x1F\x00\x00\x00", 4));  // the game id

    // Clearing the list first makes sure that what follows comes from the file. The sort by
    // ability outlasts both the clearing and the load.
    search.Clear();
    search.LoadShortlist(path);
    EXPECT_EQ(Listed(), (V{Tomas, Anna, Bebeto, Anna, Pia}));
    EXPECT_EQ(Rows(), (V{Tomas, Anna, Anna, Pia, Bebeto}));  // shown in the current sort
}

TEST_F(VarrowSearchTest, ShortlistDropsIdsOfNoPlayerAndRepeatsRepeatedOnes) {
    fmwriter::ShortlistRecord layout;
    layout.gameId = 999;  // made from another game: resolved as it is
    layout.uniqueIds = {UniqueIDOf(Al), UniqueIDOf(Staff), 4711, UniqueIDOf(Youth),
                      UniqueIDOf(Al), UniqueIDOf(John),  2000 /* a playing-data record's id */};
    WriteFile(QStringLiteral("mixed.slf"), fmwriter::ShortlistBytes(layout));
    QStringList status;
    search.SetOnStatus([&](const QString& text) { status << text; });
    search.LoadShortlist(FilePath(QStringLiteral("mixed.slf")));
    // Of the seven ids, the staff member, the youth, 4711 and 2000 name no player and are skipped
    // without an error. Al keeps both his entries.
    EXPECT_EQ(Listed(), (V{Al, Al, John}));
    // Loading a shortlist reports no status, unlike the team and club fills.
    EXPECT_TRUE(status.isEmpty());
}

TEST_F(VarrowSearchTest, AFailedShortlistLoadKeepsTheList) {
    search.FillFromTeam(db.Teams->Get(0));
    fmwriter::ShortlistRecord bad;
    bad.magic[0] = 3;
    bad.uniqueIds = {UniqueIDOf(Al)};
    WriteFile(QStringLiteral("bad.slf"), fmwriter::ShortlistBytes(bad));
    fmwriter::ShortlistRecord shortOne;
    shortOne.uniqueIds = {UniqueIDOf(Al)};
    // The file claims five ids but holds one, so the reader runs out of data after a good entry.
    shortOne.storedCount = 5;
    WriteFile(QStringLiteral("short.slf"), fmwriter::ShortlistBytes(shortOne));

    const struct {
        const char* file;
        QString message;  // empty: the reader's own corrupt-data message
    } cases[] = {
        {"bad.slf", "The file doesn't seem to be a valid Shortlist file."},
        {"short.slf", {}},
        {"missing.slf", "Couldn't read from Shortlist File, make sure the file exists."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        try {
            search.LoadShortlist(FilePath(QString::fromLatin1(c.file)));
            // Reached only when the load does not throw. The failure is recorded without leaving
            // the loop, so the remaining files are still tried.
            ADD_FAILURE() << "no error";
        } catch (const EVarrowError& e) {
            if (!c.message.isEmpty()) {
                EXPECT_EQ(e.Message(), c.message);
            }
        }
        // Checked after each file, since a failed load must not leave part of itself behind: Al,
        // the one id in the short file, does not appear.
        EXPECT_EQ(Listed(), (V{Tomas, Anna, Bebeto}));
    }
}

TEST_F(VarrowSearchTest, ShortlistSaveErrorsReachTheCaller) {
    search.FillAllPlayers();
    // Saving does not create the missing folders; the error passes through and the list keeps its
    // six players.
    EXPECT_THROW(search.SaveShortlist(FilePath(QStringLiteral("no/such/folder/x.slf"))), EAccessDeniedError);
    EXPECT_EQ(search.Count(), 6);
}

TEST_F(VarrowSearchTest, BindingEmptiesTheList) {
    search.FillAllPlayers();
    // Binding the database that is already bound still empties the list.
    search.BindDatabase(&db);
    EXPECT_EQ(search.Count(), 0);
    EXPECT_EQ(search.Database(), &db);

    // Without a database nothing resolves and a shortlist carries game id 0.
    TVarrowSearch unbound;
    unbound.FillAllPlayers();
    EXPECT_EQ(unbound.Count(), 0);
    const QString path = FilePath(QStringLiteral("x.slf"));
    unbound.SaveShortlist(path);
    QFile raw(path);
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    // The whole file is compared: game id 0, the name "x" taken from the file name without its
    // ending, and no ids.
    EXPECT_EQ(raw.readAll(), fmwriter::ShortlistBytes({0, QStringLiteral("x"), {}}));
}

TEST_F(VarrowSearchTest, PlayerSearchListsThePlayersTheFilterKeeps) {
    QStringList status;
    search.SetOnStatus([&](const QString& text) { status << text; });
    // The minimum is inclusive: Anna and Pia with exactly 120 stay, while Al with 90 and Bebeto
    // with 60 drop out.
    search.Filter().Criteria().speAbilityMin.SetValue(120);
    ASSERT_TRUE(search.PlayerSearch());
    EXPECT_EQ(Listed(), (V{Tomas, Anna, John, Pia}));
    EXPECT_EQ(Rows(), (V{Pia, Anna, John, Tomas}));
    // The filter's own texts come first, then the list's.
    ASSERT_GE(status.size(), 3);
    EXPECT_EQ(status.first(), "Finding Players");
    // Only the first text and the last two are fixed, so the filter may report any number of its
    // own in between.
    EXPECT_EQ(status.mid(status.size() - 2), (QStringList{"Clearing List", "Sorting Result"}));

    // A search the user does not confirm leaves the list.
    search.Filter().OnShowCriteria = [](TSearchCriteria& criteria) {
        criteria.speAbilityMin.SetValue(0);
        return false;
    };
    EXPECT_FALSE(search.PlayerSearch());
    EXPECT_EQ(Listed(), (V{Tomas, Anna, John, Pia}));
}

TEST_F(VarrowSearchTest, TeamSearchListsTheSelectedSquadOrClub) {
    // This is the search's own dialog object, so what is selected here is what TeamSearch() reads.
    TTeamSearch& teams = search.TeamSearchDialog();
    // Fills the list with John alone, so that an unchanged list can be told from an emptied one.
    search.FillFromTeam(db.Teams->Get(2));

    // Nothing selected after binding: nothing changes.
    EXPECT_FALSE(search.TeamSearch());
    EXPECT_EQ(Listed(), (V{John}));

    teams.SetSearchText(QStringLiteral("CASTOR"));
    ASSERT_EQ(teams.SelectedClub(), db.Clubs->Get(0));
    ASSERT_EQ(teams.Squads().size(), 3u);  // "All Squads", first team, reserves
    // Setting the text selected the club with "All Squads", so the whole club is listed and Anna
    // comes twice.
    EXPECT_TRUE(search.TeamSearch());
    EXPECT_EQ(Listed(), (V{Tomas, Anna, Bebeto, Anna, Pia}));

    // Index 2 is the reserves, so only that squad's players replace the list.
    teams.SelectSquad(2);
    EXPECT_TRUE(search.TeamSearch());
    EXPECT_EQ(Listed(), (V{Anna, Pia}));

    // Binding again follows the new game and selects nothing.
    search.BindDatabase(&db);
    EXPECT_EQ(teams.SelectedSquadIndex(), -1);
    EXPECT_FALSE(search.TeamSearch());
}
