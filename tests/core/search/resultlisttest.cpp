#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>
#include <atomic>
#include <cstring>
#include <functional>
#include <numeric>

#include "core/base/errors.h"
#include "core/io/shortlistfile.h"
#include "core/model/club.h"
#include "core/model/team.h"
#include "core/search/quickfilter.h"
#include "core/search/resultcolumns.h"
#include "core/search/searchcriteria.h"
#include "searchworld.h"
#include "writer/shortlistwriter.h"

using namespace varrow;
using namespace varrow::test;

namespace {

using V = std::vector<int32_t>;

const int32_t AbilityColumn = findResultColumn(QStringLiteral("Ability"));
const int32_t ContractEndColumn = findResultColumn(QStringLiteral("Contract End"));
const int32_t RatingColumn = findResultColumn(QStringLiteral("Scout Rating"));

class VarrowSearchTest : public SearchWorldTest {
protected:
    void writeFile(const QString& name, const QByteArray& bytes) {
        QFile file(filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    int32_t rowOfIn(const ResultList& list, int32_t index) const {
        for (int32_t row = 0; row < list.count(); ++row)
            if (list.rowPlayer(row) == person(index)) return row;
        return -1;
    }

    // Every neighbouring pair of rows in order under the column, in the current direction.
    void expectSortedBy(int32_t column) {
        const int sign = search.sortDirection() == SortDirection::Ascending ? 1 : -1;
        for (int32_t row = 0; row + 1 < search.count(); ++row)
            EXPECT_LE(sign * search.compareRows(row, row + 1, column), 0)
                << "rows " << row << ", " << row + 1;
    }
};

}  // namespace

TEST_F(VarrowSearchTest, AllPlayersAreListedInPlayerListOrderAndShownByName) {
    QStringList status;
    sources.setOnStatus([&](const QString& text) { status << text; });
    sources.fillAllPlayers();
    EXPECT_EQ(listed(), (V{Tomas, Anna, John, Al, Pia, Bebeto}));
    // "Bebeto", "Ólafsson, Pia", "smith, Anna", "Smith, John", "SMITHERS, Al", "Varek, Tomas"
    EXPECT_EQ(rows(), (V{Bebeto, Pia, Anna, John, Al, Tomas}));
    EXPECT_EQ(status, (QStringList{"Clearing List", "Sorting Result"}));
}

TEST_F(VarrowSearchTest, SetResultsKeepsOnlyPlayers) {
    search.setResults({person(Staff), person(Al), nullptr, person(Youth), person(Tomas), person(Al)});
    EXPECT_EQ(listed(), (V{Al, Tomas, Al}));
    search.clear();
    EXPECT_EQ(search.count(), 0);
    EXPECT_EQ(search.rowPlayer(0), nullptr);
}

TEST_F(VarrowSearchTest, SortsAreStableInBothDirections) {
    sources.fillAllPlayers();  // by Name: Bebeto, Pia, Anna, John, Al, Tomas

    // Abilities: Tomas and John 150, Anna and Pia 120, Al 90, Bebeto 60. Equal abilities keep the
    // Name order, whichever way the list runs.
    search.clickHeader(AbilityColumn);
    EXPECT_EQ(search.sortDirection(), SortDirection::Ascending);
    EXPECT_EQ(rows(), (V{John, Tomas, Pia, Anna, Al, Bebeto}));
    expectSortedBy(AbilityColumn);
    search.clickHeader(AbilityColumn);
    EXPECT_EQ(search.sortDirection(), SortDirection::Descending);
    EXPECT_EQ(rows(), (V{Bebeto, Al, Pia, Anna, John, Tomas}));
    expectSortedBy(AbilityColumn);

    // From Name descending, the ties come the other way round.
    search.sortBy(NameColumn, SortDirection::Descending);
    EXPECT_EQ(rows(), (V{Tomas, Al, John, Anna, Pia, Bebeto}));
    search.clickHeader(AbilityColumn);
    EXPECT_EQ(rows(), (V{Tomas, John, Anna, Pia, Al, Bebeto}));

    // Results keep the order the players were found in.
    EXPECT_EQ(listed(), (V{Tomas, Anna, John, Al, Pia, Bebeto}));
}

TEST_F(VarrowSearchTest, EqualNamesKeepTheirOrderInBothDirections) {
    // Al listed twice: the same name at positions 0 and 2 of the fill.
    search.setResults({person(Al), person(Tomas), person(Al)});
    const auto positions = [&] {
        V shown;
        for (int32_t row = 0; row < search.count(); ++row) shown.push_back(search.resultOfRow(row));
        return shown;
    };
    EXPECT_EQ(positions(), (V{0, 2, 1}));  // "SMITHERS, Al" twice, "Varek, Tomas"
    search.sortBy(NameColumn, SortDirection::Descending);
    EXPECT_EQ(positions(), (V{1, 0, 2}));
    search.sortBy(NameColumn, SortDirection::Ascending);
    EXPECT_EQ(positions(), (V{0, 2, 1}));
}

TEST_F(VarrowSearchTest, ContractEndPutsPlayersWithoutAClubContractFirst) {
    sources.fillAllPlayers();
    search.clickHeader(ContractEndColumn);
    // John (loan only) and Al (none) show 01.01.1900; then 2006, 2007, 2008, 2009.
    EXPECT_EQ(rows(), (V{John, Al, Anna, Pia, Tomas, Bebeto}));
    search.clickHeader(ContractEndColumn);
    EXPECT_EQ(rows(), (V{Bebeto, Tomas, Pia, Anna, John, Al}));
}

TEST_F(VarrowSearchTest, ScoutRatingSortsHighestFirst) {
    sources.fillAllPlayers();
    search.clickHeader(RatingColumn);
    double previous = 1e9;
    for (int32_t row = 0; row < search.count(); ++row) {
        const double rating = search.rowPlayer(row)->asPlayer()->scoutRating()->bestRating;
        EXPECT_LE(rating, previous);
        previous = rating;
    }
    expectSortedBy(RatingColumn);
}

TEST_F(VarrowSearchTest, EveryColumnSortsInTheOrderOfItsComparison) {
    sources.fillAllPlayers();
    for (int32_t column = 0; column < ResultColumnCount; ++column) {
        SCOPED_TRACE(resultColumn(column)->title);
        search.sortBy(column, SortDirection::Ascending);
        expectSortedBy(column);
        search.sortBy(column, SortDirection::Descending);
        expectSortedBy(column);
    }
}

// The list is in the order of its own comparison in every locale, the C locale included, whose sort
// keys would otherwise keep letter case while its comparison ignores it ("SMITHERS" before "smith").
TEST_F(VarrowSearchTest, TextSortsAgreeWithTheirComparisonInEveryLocale) {
    const QLocale cases[] = {QLocale::c(), QLocale(QLocale::English, QLocale::UnitedStates),
                             QLocale(QLocale::German, QLocale::Germany)};
    const int32_t textColumns[] = {NameColumn, findResultColumn("Nation"), findResultColumn("Club"),
                                   findResultColumn("Squad")};
    for (const QLocale& locale : cases) {
        SCOPED_TRACE(locale.name().toStdString());
        QLocale::setDefault(locale);
        ResultList local;
        ResultSources localSources(local);
        localSources.bindDatabase(&db);
        localSources.fillAllPlayers();
        for (int32_t column : textColumns) {
            SCOPED_TRACE(column);
            for (SortDirection direction : {SortDirection::Ascending, SortDirection::Descending}) {
                local.sortBy(column, direction);
                const int sign = direction == SortDirection::Ascending ? 1 : -1;
                for (int32_t row = 0; row + 1 < local.count(); ++row)
                    EXPECT_LE(sign * local.compareRows(row, row + 1, column), 0) << "rows " << row;
            }
        }
        // Letter case never decides: the three Smiths come in the order of their names ignoring case.
        local.sortBy(NameColumn, SortDirection::Ascending);
        std::vector<int32_t> smiths;
        for (int32_t row = 0; row < local.count(); ++row) {
            const int32_t person = local.rowPlayer(row)->uniqueID - 1000;
            if (person == Anna || person == John || person == Al) smiths.push_back(person);
        }
        EXPECT_EQ(smiths, (V{Anna, John, Al}));
        EXPECT_EQ(local.compareRows(rowOfIn(local, Anna), rowOfIn(local, John), NameColumn), -1);
        EXPECT_EQ(local.matchIncremental(rowOfIn(local, Al), "smithers"), 0);
    }
}

TEST_F(VarrowSearchTest, CompareRowsByKind) {
    sources.fillAllPlayers();
    const int32_t tomas = rowOf(Tomas), john = rowOf(John), al = rowOf(Al), anna = rowOf(Anna);
    const struct {
        const char* name;
        int32_t a, b, column;
        int expected;
    } cases[] = {
        {"text A before Z", john, tomas, NameColumn, -1},
        {"text ignores case", anna, al, NameColumn, -1},  // "smith, Anna" before "SMITHERS, Al"
        {"equal texts", tomas, anna, findResultColumn(QStringLiteral("Club")), 0},
        {"equal numbers", tomas, john, AbilityColumn, 0},
        {"higher number first", tomas, al, AbilityColumn, -1},
        {"lower number after", al, tomas, AbilityColumn, 1},
        {"earlier date first", al, tomas, ContractEndColumn, -1},
        {"equal dates", al, john, ContractEndColumn, 0},
        {"column outside the table", tomas, al, ResultColumnCount, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(search.compareRows(c.a, c.b, c.column), c.expected);
    }
}

TEST_F(VarrowSearchTest, HeaderClicks) {
    sources.fillAllPlayers();
    EXPECT_EQ(search.sortColumn(), NameColumn);
    EXPECT_EQ(search.sortDirection(), SortDirection::Ascending);

    // The first click on the Name header puts Z on top.
    search.clickHeader(NameColumn);
    EXPECT_EQ(search.sortDirection(), SortDirection::Descending);
    EXPECT_EQ(search.rowPlayer(0), person(Tomas));
    search.clickHeader(NameColumn);
    EXPECT_EQ(search.sortDirection(), SortDirection::Ascending);
    EXPECT_EQ(search.rowPlayer(0), person(Bebeto));

    // Another column starts ascending, whatever the direction was.
    search.clickHeader(NameColumn);
    search.clickHeader(AbilityColumn);
    EXPECT_EQ(search.sortColumn(), AbilityColumn);
    EXPECT_EQ(search.sortDirection(), SortDirection::Ascending);

    // A new fill is shown in the current sort.
    sources.fillFromClub(db.clubs->get(0));
    EXPECT_EQ(rows(), (V{Tomas, Anna, Anna, Pia, Bebeto}));
}

TEST_F(VarrowSearchTest, TypeAheadMatchesTheStartOfTheName) {
    sources.fillAllPlayers();
    search.clickHeader(AbilityColumn);  // the Name is matched whatever the sort column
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
        const int32_t row = search.findIncremental(QString::fromUtf8(c.typed), c.from);
        EXPECT_EQ(row, c.person < 0 ? -1 : rowOf(c.person));
    }
    EXPECT_EQ(search.matchIncremental(rowOf(John), QStringLiteral("sMiTh")), 0);
    EXPECT_NE(search.matchIncremental(rowOf(Tomas), QStringLiteral("smith")), 0);
}

TEST_F(VarrowSearchTest, TeamAndClubFills) {
    QStringList status;
    sources.setOnStatus([&](const QString& text) { status << text; });

    sources.fillFromTeam(db.teams->get(0));  // members Tomas, Anna, the staff member, Bebeto
    EXPECT_EQ(listed(), (V{Tomas, Anna, Bebeto}));
    EXPECT_EQ(status, (QStringList{"Clearing List", "Sorting Result"}));

    sources.fillFromClub(db.clubs->get(0));  // first team, then reserves: Anna is in both
    EXPECT_EQ(listed(), (V{Tomas, Anna, Bebeto, Anna, Pia}));
    EXPECT_EQ(rows(), (V{Bebeto, Pia, Anna, Anna, Tomas}));

    sources.fillFromClub(db.clubs->get(1));
    EXPECT_EQ(listed(), (V{John}));

    sources.fillFromClub(nullptr);
    EXPECT_EQ(search.count(), 0);
}

// A club listing one team many times, each listing one player many times, makes one row per player
// and team; the same player in two different teams of the club still has a row for each.
TEST_F(VarrowSearchTest, RepeatedTeamsAndMembersAreListedOnce) {
    Club* castor = db.clubs->get(0);
    Team* first = db.teams->get(0);
    Team* reserves = db.teams->get(1);
    for (int i = 0; i < 200; ++i) {
        castor->teams.add(first);
        first->members.add(person(Tomas));
        reserves->members.add(person(Pia));
    }
    sources.fillFromTeam(first);
    EXPECT_EQ(listed(), (V{Tomas, Anna, Bebeto}));
    sources.fillFromClub(castor);
    EXPECT_EQ(listed(), (V{Tomas, Anna, Bebeto, Anna, Pia}));

    TeamSearch& dialog = sources.teamSearch();
    dialog.setSearchText("Castor");
    EXPECT_EQ(dialog.squads().size(), 3u) << "All Squads and the two teams, each once";
}

TEST_F(VarrowSearchTest, ShortlistRoundTripKeepsTheListingOrder) {
    sources.fillFromClub(db.clubs->get(0));
    search.clickHeader(AbilityColumn);
    const QString path = filePath(QStringLiteral("Castor.slf"));
    sources.saveShortlist(path);

    ShortlistFile file;
    file.loadFromFile(path);
    std::vector<int32_t> ids;
    for (int32_t i = 0; i < file.count(); ++i) ids.push_back(file.item(i));
    EXPECT_EQ(
        ids, (V{uniqueIDOf(Tomas), uniqueIDOf(Anna), uniqueIDOf(Bebeto), uniqueIDOf(Anna), uniqueIDOf(Pia)}));
    QFile raw(path);
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    EXPECT_EQ(raw.readAll().mid(10, 4), QByteArray("\x1F\x00\x00\x00", 4));  // the game id

    search.clear();
    sources.loadShortlist(path);
    EXPECT_EQ(listed(), (V{Tomas, Anna, Bebeto, Anna, Pia}));
    EXPECT_EQ(rows(), (V{Tomas, Anna, Anna, Pia, Bebeto}));  // shown in the current sort
}

TEST_F(VarrowSearchTest, ShortlistDropsIdsOfNoPlayerAndRepeatsRepeatedOnes) {
    fmwriter::ShortlistRecord layout;
    layout.gameId = 999;  // made from another game: resolved as it is
    layout.uniqueIds = {uniqueIDOf(Al), uniqueIDOf(Staff), 4711, uniqueIDOf(Youth),
                        uniqueIDOf(Al), uniqueIDOf(John),  2000 /* a playing-data record's id */};
    writeFile(QStringLiteral("mixed.slf"), fmwriter::shortlistBytes(layout));
    QStringList status;
    sources.setOnStatus([&](const QString& text) { status << text; });
    sources.loadShortlist(filePath(QStringLiteral("mixed.slf")));
    EXPECT_EQ(listed(), (V{Al, Al, John}));
    EXPECT_TRUE(status.isEmpty());
}

TEST_F(VarrowSearchTest, AFailedShortlistLoadKeepsTheList) {
    sources.fillFromTeam(db.teams->get(0));
    fmwriter::ShortlistRecord bad;
    bad.magic[0] = 3;
    bad.uniqueIds = {uniqueIDOf(Al)};
    writeFile(QStringLiteral("bad.slf"), fmwriter::shortlistBytes(bad));
    fmwriter::ShortlistRecord shortOne;
    shortOne.uniqueIds = {uniqueIDOf(Al)};
    shortOne.storedCount = 5;
    writeFile(QStringLiteral("short.slf"), fmwriter::shortlistBytes(shortOne));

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
            sources.loadShortlist(filePath(QString::fromLatin1(c.file)));
            ADD_FAILURE() << "no error";
        } catch (const VarrowError& e) {
            if (!c.message.isEmpty()) {
                EXPECT_EQ(e.message(), c.message);
            }
        }
        EXPECT_EQ(listed(), (V{Tomas, Anna, Bebeto}));
    }
}

TEST_F(VarrowSearchTest, ShortlistSaveErrorsReachTheCaller) {
    sources.fillAllPlayers();
    EXPECT_THROW(sources.saveShortlist(filePath(QStringLiteral("no/such/folder/x.slf"))), AccessDeniedError);
    EXPECT_EQ(search.count(), 6);
}

TEST_F(VarrowSearchTest, BindingEmptiesTheList) {
    sources.fillAllPlayers();
    sources.bindDatabase(&db);
    EXPECT_EQ(search.count(), 0);
    EXPECT_EQ(search.database(), &db);

    // Without a database nothing resolves and a shortlist carries game id 0.
    ResultList unbound;
    ResultSources unboundSources(unbound);
    unboundSources.fillAllPlayers();
    EXPECT_EQ(unbound.count(), 0);
    const QString path = filePath(QStringLiteral("x.slf"));
    unboundSources.saveShortlist(path);
    QFile raw(path);
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    EXPECT_EQ(raw.readAll(), fmwriter::shortlistBytes({0, QStringLiteral("x"), {}}));
}

TEST_F(VarrowSearchTest, PlayerSearchListsThePlayersTheFilterKeeps) {
    QStringList status;
    sources.setOnStatus([&](const QString& text) { status << text; });
    sources.filter().criteria().speAbilityMin.setValue(120);
    ASSERT_TRUE(sources.searchPlayers());
    EXPECT_EQ(listed(), (V{Tomas, Anna, John, Pia}));
    EXPECT_EQ(rows(), (V{Pia, Anna, John, Tomas}));
    // The filter's own texts come first, then the list's.
    ASSERT_GE(status.size(), 3);
    EXPECT_EQ(status.first(), "Finding Players");
    EXPECT_EQ(status.mid(status.size() - 2), (QStringList{"Clearing List", "Sorting Result"}));

    // A search the user does not confirm leaves the list.
    sources.filter().onShowCriteria = [](SearchCriteria& criteria) {
        criteria.speAbilityMin.setValue(0);
        return false;
    };
    EXPECT_FALSE(sources.searchPlayers());
    EXPECT_EQ(listed(), (V{Tomas, Anna, John, Pia}));
}

TEST_F(VarrowSearchTest, TeamSearchListsTheSelectedSquadOrClub) {
    TeamSearch& teams = sources.teamSearch();
    sources.fillFromTeam(db.teams->get(2));

    // Nothing selected after binding: nothing changes.
    EXPECT_FALSE(sources.searchTeams());
    EXPECT_EQ(listed(), (V{John}));

    teams.setSearchText(QStringLiteral("CASTOR"));
    ASSERT_EQ(teams.selectedClub(), db.clubs->get(0));
    ASSERT_EQ(teams.squads().size(), 3u);  // "All Squads", first team, reserves
    EXPECT_TRUE(sources.searchTeams());
    EXPECT_EQ(listed(), (V{Tomas, Anna, Bebeto, Anna, Pia}));

    teams.selectSquad(2);
    EXPECT_TRUE(sources.searchTeams());
    EXPECT_EQ(listed(), (V{Anna, Pia}));

    // Binding again follows the new game and selects nothing.
    sources.bindDatabase(&db);
    EXPECT_EQ(teams.selectedSquadIndex(), -1);
    EXPECT_FALSE(sources.searchTeams());
}

// Each change is told before it starts and after it ends, so a view sees the old rows before it and
// the new ones after; a fill that is cancelled or fails before it starts tells nothing.
TEST_F(VarrowSearchTest, EveryChangeIsAnnouncedAroundIt) {
    QStringList heard;
    const auto text = [&](const char* stage, ListChange change) {
        static const char* const names[] = {"reset", "reordered", "filled", "emptied"};
        heard << QStringLiteral("%1 %2 %3")
                     .arg(QLatin1String(stage), QLatin1String(names[static_cast<int>(change)]))
                     .arg(search.count());
    };
    search.setObserver({[&](ListChange change) { text("before", change); },
                        [&](ListChange change) { text("after", change); }});

    const struct {
        const char* action;
        std::function<void()> run;
        QStringList expected;
    } steps[] = {
        {"fill", [&] { sources.fillAllPlayers(); }, {"before filled 0", "after filled 6"}},
        {"sort",
         [&] { search.sortBy(NameColumn, SortDirection::Descending); },
         {"before reordered 6", "after reordered 6"}},
        {"cancelled search",
         [&] {
             sources.filter().onShowCriteria = [](SearchCriteria&) { return false; };
             sources.searchPlayers();
             sources.filter().onShowCriteria = nullptr;
         },
         {}},
        {"unreadable shortlist",
         [&] { EXPECT_THROW(sources.loadShortlist(filePath(QStringLiteral("missing.slf"))), VarrowError); },
         {}},
        {"team", [&] { sources.fillFromTeam(db.teams->get(0)); }, {"before filled 6", "after filled 3"}},
        {"clear", [&] { search.clear(); }, {"before emptied 3", "after emptied 0"}},
        {"bind", [&] { sources.bindDatabase(&db); }, {"before reset 0", "after reset 0"}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.action);
        heard.clear();
        step.run();
        EXPECT_EQ(heard, step.expected);
    }
}

TEST(QuickFilter, FoldsCaseAndAccents) {
    const struct {
        const char* text;
        const char* folded;
    } cases[] = {
        {"Ólafsson", "olafsson"}, {"ØRSTED", "orsted"}, {"Straße", "strasse"}, {"Çağlar", "caglar"},
        {"Łukasz", "lukasz"},     {"Æther", "aether"},  {"Dvořák", "dvorak"},  {"plain", "plain"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(foldForFilter(QString::fromUtf8(c.text)), QString::fromUtf8(c.folded));
}

// The letters of the Latin scripts fold one by one from a table: every pair of them, and each
// with a mark after it, folds exactly as the whole text does.
TEST(QuickFilter, FoldsLetterByLetterAsTheWholeText) {
    int differences = 0;
    for (char16_t first = 0; first < 0x250; ++first)
        for (const char16_t second : {u'a', u'\u00c5', u'\u00df', u'\u0142', u'\u0301', u'\u0416', first}) {
            const QString text = QString(QChar(first)) + QChar(second);
            QString folded = QStringLiteral("x");
            appendFolded(folded, text);
            if (folded != QStringLiteral("x") + foldForFilter(text) && ++differences <= 5)
                ADD_FAILURE() << "U+" << std::hex << static_cast<int>(first) << " U+"
                              << static_cast<int>(second);
        }
    EXPECT_EQ(differences, 0);
}

// A text is found inside one player's texts, never across two of them; a text that grows from the
// last one narrows from the players kept, also when they are few.
TEST(QuickFilter, FindsATextWithinOnePlayerOnly) {
    const QStringList texts{QStringLiteral("Ab\nX\nY"), QStringLiteral("Cd\nX\nY"),
                            QStringLiteral("b\u00e9\nZ\nY")};
    QuickFilter filter;
    // Nothing is folded for a list nobody filters (varrow-cli's).
    int asked = 0;
    filter.setFill(static_cast<int32_t>(texts.size()), [&](int32_t i, QString& out) {
        ++asked;
        out += texts[i];
    });
    EXPECT_EQ(asked, 0);
    const auto kept = [&] {
        QString marks;
        for (int32_t i = 0; i < texts.size(); ++i)
            marks += filter.keeps(i) ? QLatin1Char('1') : QLatin1Char('0');
        return marks;
    };
    const struct {
        const char* text;
        const char* kept;
    } cases[] = {
        {"", "111"},      {"ycd", "000"},  {"y", "111"},     {"b", "101"}, {"be", "001"},
        {"BÉ\nz", "001"}, {"x\ny", "110"}, {"ab\nx", "100"}, {"d", "010"}, {"  ", "111"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        filter.setText(QString::fromUtf8(c.text));
        EXPECT_EQ(kept(), QString::fromLatin1(c.kept));
    }
    EXPECT_EQ(asked, 3);  // once each, at the first text
    // Few kept: typing on looks only at them.
    QStringList many(16, QStringLiteral("Other\nX\nY"));
    many << QStringLiteral("Abc\nX\nY");
    QuickFilter narrowing;
    narrowing.setFill(static_cast<int32_t>(many.size()), [&](int32_t i, QString& out) { out += many[i]; });
    for (const char* text : {"a", "ab", "abc", "abd", "ab"}) {
        SCOPED_TRACE(text);
        narrowing.setText(QString::fromLatin1(text));
        EXPECT_FALSE(narrowing.keeps(0));
        EXPECT_EQ(narrowing.keeps(16), std::strcmp(text, "abd") != 0);
    }

    // A new fill keeps the text and applies it.
    filter.setText(QStringLiteral("cd"));
    filter.setFill(2, [&](int32_t i, QString& out) { out += texts[1 - i]; });
    EXPECT_EQ(filter.text(), QStringLiteral("cd"));
    EXPECT_TRUE(filter.keeps(0));
    EXPECT_FALSE(filter.keeps(1));
}

// A fill of the game's players is searched in the game's texts, folded once on both cores: in
// any order, with repeats, a few of them or most, the fill keeps exactly the players whose own text
// holds the filter text, also where a text runs on into the text that follows it in the game.
TEST(QuickFilter, SearchesTheGameTextsOfTheListedPlayers) {
    const char* const names[] = {"Smith, John", "\u00d3lafsson, Pia", "Bebeto", "Cd, Ab", "SMITHERS, Al"};
    const char* const clubs[] = {"Castor Vale", "Dunmore", "", "B\u00e9ziers"};
    const char* const nations[] = {"Norlab", "Pelavia / Norlund", "Cdria"};
    QStringList texts;
    for (int i = 0; i < 64; ++i)
        texts << QString::fromUtf8(names[i % 5]) + u'\n' + QString::fromUtf8(clubs[i % 4]) + u'\n' +
                     QString::fromUtf8(nations[i % 3]);
    // What each player's own text says.
    const auto holds = [&](int32_t player, const QString& text) {
        const QString folded = foldForFilter(text.trimmed());
        return folded.isEmpty() || foldForFilter(texts[player]).contains(folded);
    };
    const auto gameText = [&](int32_t i, QString& out) { out += texts[i]; };

    LargeArray<int32_t> everyone(64);
    std::iota(everyone.begin(), everyone.end(), 0);
    const LargeArray<int32_t> mixed{63, 5, 5, 0, 1, 2, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 3};
    const LargeArray<int32_t> few{3, 17, 17, 40};
    const char* const typed[] = {"s", "sm",   "smith", "smithe", "smith", "ab",     "abc",    "bcd",
                                 "b", "bezi", "OLAF",  "o",      "",      "norlab", "ab\ncd", "  vale "};
    QuickFilter filter;
    filter.setGameTexts(5, [](int32_t, QString& out) { out += QStringLiteral("Other"); });
    filter.setGameTexts(static_cast<int32_t>(texts.size()), gameText);
    ASSERT_TRUE(filter.hasGameTexts(64));
    for (const LargeArray<int32_t>* fill :
         std::initializer_list<const LargeArray<int32_t>*>{&everyone, &mixed, &few}) {
        filter.setFill(*fill);
        for (const char* text : typed) {
            SCOPED_TRACE(testing::Message() << fill->size() << " listed, \"" << text << '"');
            filter.setText(QString::fromUtf8(text));
            QString kept, expected;
            for (size_t i = 0; i < fill->size(); ++i) {
                kept += filter.keeps(static_cast<int32_t>(i)) ? u'1' : u'0';
                expected += holds((*fill)[i], QString::fromUtf8(text)) ? u'1' : u'0';
            }
            EXPECT_EQ(kept, expected);
        }
    }
    // A fill of players from elsewhere keeps its own texts beside the game's.
    filter.setText(QStringLiteral("dunmore"));
    filter.setFill(2, [&](int32_t i, QString& out) { out += texts[i]; });
    EXPECT_FALSE(filter.keeps(0));
    EXPECT_TRUE(filter.keeps(1));
    filter.setFill(few);
    EXPECT_TRUE(!filter.keeps(0) && filter.keeps(1) && filter.keeps(2) && !filter.keeps(3));
}

// Running out of memory while the game's texts are folded leaves them to the first key, which says so
// when it fails as well; the fill keeps nobody meanwhile, and the next key folds them again.
TEST(QuickFilter, AFoldingThatFailsIsTriedAgainAtTheNextKey) {
    std::atomic<int> failures = 2;
    QuickFilter filter;
    filter.setText(QStringLiteral("b"));
    filter.setGameTexts(3, [&](int32_t i, QString& out) {
        if (i == 1 && failures.fetch_sub(1) > 0) throw std::bad_alloc();
        out += QStringLiteral("abc").mid(i, 1);
    });
    EXPECT_THROW(filter.setFill(LargeArray<int32_t>{2, 1, 0}), std::bad_alloc);
    for (int32_t i = 0; i < 3; ++i) EXPECT_FALSE(filter.keeps(i));
    filter.setText(QStringLiteral("B"));
    EXPECT_TRUE(!filter.keeps(0) && filter.keeps(1) && !filter.keeps(2));
}

// The quick filter keeps the players whose name, club or nation holds the text; rows, cells,
// type-ahead and the shortlist see only them, in the current order, and a sort or a new fill keeps
// the filter. The same with the game's texts folded ahead, as the window has them.
TEST_F(VarrowSearchTest, QuickFilterKeepsNameClubOrNationMatches) {
    const auto filterAndCheck = [&] {
        sources.fillAllPlayers();
        const struct {
            const char* text;
            V rows;
        } cases[] = {
            {"smith", V{Anna, John, Al}},
            {"SMITH, J", V{John}},
            {"olaf", V{Pia}},
            {"ÓLAF", V{Pia}},
            {"dunmore", V{John}},
            {"  dunmore ", V{John}},
            {"nobody", V{}},
            {"", V{Bebeto, Pia, Anna, John, Al, Tomas}},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.text);
            search.setFilterText(QString::fromUtf8(c.text));
            EXPECT_EQ(rows(), c.rows);
            EXPECT_EQ(search.totalCount(), 6);
        }
        // Typing on narrows from the players kept; typing back widens again.
        const struct {
            const char* text;
            V rows;
        } typed[] = {{"s", V{Bebeto, Pia, Anna, John, Al, Tomas}},  // an s in every name or club
                     {"smithe", V{Al}},
                     {"smith", V{Anna, John, Al}},
                     {"smith,", V{Anna, John}},
                     {"smith, x", V{}},
                     {"smith, ", V{Anna, John}}};
        for (const auto& t : typed) {
            SCOPED_TRACE(t.text);
            search.setFilterText(QString::fromUtf8(t.text));
            EXPECT_EQ(rows(), t.rows);
        }

        search.setFilterText(QStringLiteral("smith"));
        search.clickHeader(AbilityColumn);
        EXPECT_EQ(rows(), (V{John, Anna, Al}));
        EXPECT_EQ(search.rowOfResult(search.resultOfRow(1)), 1);
        EXPECT_EQ(search.rowOfResult(static_cast<int32_t>(
                      std::find(search.results().begin(), search.results().end(), person(Tomas)) -
                      search.results().begin())),
                  -1);
        EXPECT_EQ(search.findIncremental(QStringLiteral("var")), -1);  // Tomas is hidden
        EXPECT_EQ(search.findIncremental(QStringLiteral("smith, a")), 1);
        EXPECT_EQ(search.cellText(0, NameColumn), QStringLiteral("Smith, John"));
        std::vector<int32_t> shown;
        for (const Person* p : search.shownResults()) shown.push_back(p->uniqueID - 1000);
        EXPECT_EQ(shown, (V{Anna, John, Al}));  // listing order
        // The rows of players, as a selection is found again: -1 for one the filter hides.
        EXPECT_EQ(search.rowsOfPlayers({person(Al), person(Tomas), person(John), person(Al)}),
                  (V{2, -1, 0, 2}));

        sources.fillAllPlayers();
        EXPECT_EQ(search.filterText(), QStringLiteral("smith"));
        EXPECT_EQ(rows(), (V{John, Anna, Al}));
    };
    filterAndCheck();
    SCOPED_TRACE("folded ahead");
    search.setFilterText(QString());
    search.sortBy(NameColumn, SortDirection::Ascending);
    search.foldFilterTextsAhead();
    filterAndCheck();
    // A team's players are a few of the game's; a club's may come twice.
    search.sortBy(NameColumn, SortDirection::Ascending);
    sources.fillFromTeam(db.teams->get(2));
    EXPECT_EQ(rows(), (V{John}));
    search.setFilterText(QStringLiteral("castor"));
    EXPECT_EQ(rows(), (V{}));
    sources.fillFromClub(db.clubs->get(0));
    EXPECT_EQ(rows(), (V{Bebeto, Pia, Anna, Anna, Tomas}));
    search.setFilterText(QStringLiteral("smith"));
    EXPECT_EQ(rows(), (V{Anna, Anna}));
}
