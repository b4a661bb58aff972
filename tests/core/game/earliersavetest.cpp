/*
 * Checks how player changes between two saves of one game are read, shown, sorted, searched and
 * refused. The fixture writes three generated games to disk once, two a year apart and one from
 * another seed, and keeps the first two fully loaded for its tests. Most tests read one file again
 * as an EarlierSave, attach it to a result list or search over the later game, and compare the
 * outcome with differences worked out directly from the two loaded games. The loaded games are
 * shared, so a test must leave them unchanged. The last test needs no fixture and checks the
 * generator these comparisons rest on.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <map>
#include <memory>
#include <set>

#include "core/base/errors.h"
#include "core/game/earliersave.h"
#include "core/game/savegamedatabase.h"
#include "core/model/personcontainer.h"
#include "core/model/playerdata.h"
#include "core/model/playerinfo.h"
#include "core/model/playerscoutrating.h"
#include "core/model/playersnapshot.h"
#include "core/model/playingdata.h"
#include "core/search/resultlist.h"
#include "core/search/resultsources.h"
#include "mkgame/worldgenerator.h"
#include "support/errormessage.h"

using namespace varrow;

namespace {

// Several tests demand at least one retired, new, growing, declining, young, old or goalkeeping
// player, so the population and the seed together must produce each kind.
constexpr int32_t People = 1500;
constexpr uint64_t Seed = 5;

// Two saves of one generated game a year apart, and a save of another game, as files and loaded.
class SavePair : public ::testing::Test {
protected:
    // Runs once for the whole suite. The order matters: write() needs the directory, and load()
    // needs the files.
    static void SetUpTestSuite() {
        s_dir = new QTemporaryDir;
        s_earlierFile = write("earlier.fm", mkgame::generateWorld({People, 244, Seed}));
        // The fourth value is the number of days the world is moved on. Leaving it out means 0, so
        // the same seed gives the same game at two dates, 365 days apart.
        s_laterFile = write("later.fm", mkgame::generateWorld({People, 244, Seed, 365}));
        s_otherFile = write("other.fm", mkgame::generateWorld({People, 244, Seed + 1}));
        // release() hands ownership to the raw static pointer, and TearDownTestSuite deletes it.
        s_earlier = load(s_earlierFile).release();
        s_later = load(s_laterFile).release();
    }
    // The directory goes last because deleting it also removes the files the two databases were
    // loaded from.
    static void TearDownTestSuite() {
        delete s_earlier;
        delete s_later;
        delete s_dir;
    }

    // A failed open is reported with EXPECT because ASSERT cannot be used in a function that
    // returns a value. The QFile closes on return, so its data is flushed before the path reaches
    // load().
    static QString write(const char* name, const mkgame::GeneratedWorld& world) {
        const QString path = s_dir->filePath(QLatin1String(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(world.saveGame);
        return path;
    }
    // load() takes no path and works from fileName, so that has to be set first.
    static std::unique_ptr<SaveGameDatabase> load(const QString& path) {
        auto database = std::make_unique<SaveGameDatabase>();
        database->fileName = path;
        database->load();
        return database;
    }
    // The players of a loaded game by unique id.
    static std::map<int32_t, Person*> players(const SaveGameDatabase& game) {
        // The map holds borrowed pointers, valid only while the database lives. Should an id occur
        // twice, the later entry would replace the earlier one.
        std::map<int32_t, Person*> byId;
        const PersonList& list = game.people->playerList;
        for (int32_t i = 0; i < list.count(); ++i) byId[list.get(i)->uniqueID] = list.get(i);
        return byId;
    }

    static inline QTemporaryDir* s_dir = nullptr;
    static inline QString s_earlierFile, s_laterFile, s_otherFile;
    static inline SaveGameDatabase* s_earlier = nullptr;
    static inline SaveGameDatabase* s_later = nullptr;
};

}  // namespace

// The earlier save is read record by record and kept as a few values a player: those must be what a
// whole load of that save gives, scout rating and rescaled attributes included.
TEST_F(SavePair, KeepsOfEachPlayerWhatAWholeLoadGives) {
    const EarlierSave earlier = EarlierSave::read(s_earlierFile);
    EXPECT_EQ(earlier.gameID(), s_earlier->gameID);
    EXPECT_EQ(earlier.sinceText(), QStringLiteral("since ") + formatDate(s_earlier->gameDate.asDateTime()));
    const auto loaded = players(*s_earlier);
    // With equal counts, and each loaded id looked up in the loop below, there is no room for a
    // player that only the earlier save has.
    ASSERT_EQ(earlier.count(), static_cast<int32_t>(loaded.size()));
    for (const auto& [id, person] : loaded) {
        SCOPED_TRACE(id);
        const PlayerSnapshot* kept = earlier.find(id);
        // This must stop the test, since the pointer is dereferenced right after.
        ASSERT_NE(kept, nullptr);
        const PlayerSnapshot whole = snapshotOf(*person);
        EXPECT_EQ(kept->currentAbility, whole.currentAbility);
        EXPECT_EQ(kept->potentialAbility, whole.potentialAbility);
        EXPECT_EQ(kept->homeReputation, whole.homeReputation);
        EXPECT_EQ(kept->currentReputation, whole.currentReputation);
        EXPECT_EQ(kept->worldReputation, whole.worldReputation);
        EXPECT_EQ(kept->value, whole.value);
        EXPECT_EQ(kept->bestRating, whole.bestRating);
        EXPECT_EQ(kept->goalkeeper, whole.goalkeeper);
        EXPECT_EQ(kept->attributes, whole.attributes);
        EXPECT_EQ(kept->personal, whole.personal);
    }
    // An id that no player has gives null, which callers rely on to recognise a new player.
    EXPECT_EQ(earlier.find(-1), nullptr);
}

// The later save is the same game moved on: young players grew, old ones declined, a few retired and
// the youth intake is new.
TEST_F(SavePair, TheLaterSaveIsTheSameGameAYearOn) {
    EXPECT_EQ(s_later->gameID, s_earlier->gameID);
    EXPECT_EQ(s_earlier->gameDate.asDateTime().addDays(365), s_later->gameDate.asDateTime());
    const auto before = players(*s_earlier);
    const auto after = players(*s_later);
    int32_t retired = 0, fresh = 0;
    // count() is 0 or 1 for a map, so its negation adds 1 for each player missing from the other
    // save.
    for (const auto& [id, person] : before) retired += !after.count(id);
    for (const auto& [id, person] : after) fresh += !before.count(id);
    EXPECT_GT(retired, 0);
    EXPECT_GT(fresh, 0);

    int64_t youngChange = 0, oldChange = 0;
    int32_t young = 0, old = 0, moved = 0;
    for (const auto& [id, person] : after) {
        const auto it = before.find(id);
        if (it == before.end()) continue;
        const int32_t change = person->asPlayer()->playerData()->currentAbility -
                               it->second->asPlayer()->playerData()->currentAbility;
        // Age is taken at the earlier date, so a player of 21 who turns 22 during the year still
        // counts as young. Those from 22 to 30 fall in neither group.
        const int32_t age = it->second->age(s_earlier->gameDate);
        if (age <= 21) youngChange += change, ++young;
        if (age >= 31) oldChange += change, ++old;
        moved += person->asPlayer()->playerData()->value != it->second->asPlayer()->playerData()->value;
    }
    ASSERT_GT(young, 0);
    ASSERT_GT(old, 0);
    // Integer division drops the fraction, so the mean gain must reach 4: a total of 39 over 10
    // players gives 3 and fails, 40 gives 4 and passes. The decline below mirrors this at -4.
    EXPECT_GT(youngChange / young, 3);
    EXPECT_LT(oldChange / old, -3);
    // The size includes new players, who never add to moved, so the players whose value changed
    // must outnumber half of the whole later list.
    EXPECT_GT(moved, static_cast<int32_t>(after.size()) / 2);
}

// Each change column is the later save's value less the earlier save's, for players of every kind:
// grown, declined, goalkeepers and outfield players; a player new since shows "new".
TEST_F(SavePair, ChangeColumnsAreTheDifferenceOfTheTwoSaves) {
    const EarlierSave earlier = EarlierSave::read(s_earlierFile);
    ResultList list;
    ResultSources sources(list);
    sources.bindDatabase(s_later);
    sources.fillAllPlayers();
    // Change columns start at index 108, so a title that resolves to an ordinary column fails here
    // and not in a confusing cell comparison later.
    const auto columnOf = [](const char* title) {
        const int32_t column = findResultColumn(QLatin1String(title));
        EXPECT_GE(column, 108) << title;
        return column;
    };
    const int32_t ability = columnOf("Ability Change"), potential = columnOf("Pot Ability Change"),
                  value = columnOf("Value Change"), reputation = columnOf("Current Rep Change"),
                  rating = columnOf("Scout Rating Change"), attributes = columnOf("Attributes Change");
    const int32_t changeColumns[] = {ability, potential, value, reputation, rating, attributes};

    // Without an earlier save every change cell is empty.
    for (int32_t column : changeColumns) EXPECT_EQ(list.cellText(0, column), QString());
    // The list is given an address. The earlier save is declared before the list, so it is
    // destroyed after it.
    list.setEarlierSave(&earlier);

    const auto before = players(*s_earlier);
    // Only a gain gets a sign added: 7 becomes "+7", while 0 stays "0" and -3 already carries its
    // minus.
    const auto signedText = [](const QString& number, double amount) {
        return amount > 0 ? QLatin1Char('+') + number : number;
    };
    int32_t checked = 0, fresh = 0, grown = 0, declined = 0, goalkeepers = 0;
    for (int32_t row = 0; row < list.count(); ++row) {
        Person* now = list.rowPlayer(row);
        SCOPED_TRACE(now->uniqueID);
        const auto it = before.find(now->uniqueID);
        if (it == before.end()) {
            for (int32_t column : changeColumns) EXPECT_EQ(list.cellText(row, column), QStringLiteral("new"));
            ++fresh;
            continue;
        }
        const PlayerData& a = *it->second->asPlayer()->playerData();
        const PlayerData& b = *now->asPlayer()->playerData();
        const double ratingChange =
            now->asPlayer()->scoutRating()->bestRating - it->second->asPlayer()->scoutRating()->bestRating;
        // The sum over the attributes of the player's set, written out here from the list's own columns.
        const bool keeper = b.playingData->rating(PitchPosition::Goalkeeper) >= 15;
        // The later save decides whether the player is a goalkeeper, and that one set of
        // attributes is used for both sides. The sum therefore compares like with like even if his
        // goalkeeper rating crossed 15 during the year.
        int32_t attributeSum = 0;
        for (Attribute attribute : attributeSet(keeper))
            attributeSum += b.playingData->attribute(attribute) - a.playingData->attribute(attribute);
        EXPECT_EQ(list.cellText(row, ability),
                  signedText(QString::number(b.currentAbility - a.currentAbility),
                             b.currentAbility - a.currentAbility));
        EXPECT_EQ(list.cellText(row, potential),
                  signedText(QString::number(b.potentialAbility - a.potentialAbility),
                             b.potentialAbility - a.potentialAbility));
        // One side is widened to 64 bits before subtracting, so two values far apart cannot
        // overflow.
        EXPECT_EQ(list.cellText(row, value),
                  signedText(formatAmount(int64_t{b.value} - a.value), int64_t{b.value} - a.value));
        EXPECT_EQ(list.cellText(row, reputation),
                  signedText(QString::number(b.currentReputation - a.currentReputation),
                             b.currentReputation - a.currentReputation));
        // The expected change is rounded to two decimals by writing it as text. Both texts are
        // then compared as numbers, so a leading plus or a "-0.00" against "0.00" makes no
        // difference.
        const QString ratingText = QLocale().toString(ratingChange, 'f', 2);
        EXPECT_EQ(QLocale().toDouble(list.cellText(row, rating)), QLocale().toDouble(ratingText));
        EXPECT_EQ(list.cellText(row, attributes), signedText(QString::number(attributeSum), attributeSum));
        grown += b.currentAbility > a.currentAbility;
        declined += b.currentAbility < a.currentAbility;
        goalkeepers += keeper;
        ++checked;
    }
    // These totals keep the test from passing merely because a kind of player never turned up.
    EXPECT_GT(fresh, 0);
    EXPECT_GT(grown, 0);
    EXPECT_GT(declined, 0);
    EXPECT_GT(goalkeepers, 0);
    EXPECT_EQ(checked + fresh, list.count());
}

// Sorted by a change, the players with a number come first, highest first and then reversed; the
// new players stay below them in both directions.
TEST_F(SavePair, PlayersWithoutAChangeSortLastBothWays) {
    const EarlierSave earlier = EarlierSave::read(s_earlierFile);
    ResultList list;
    ResultSources sources(list);
    sources.bindDatabase(s_later);
    sources.fillAllPlayers();
    list.setEarlierSave(&earlier);
    const int32_t ability = findResultColumn(QStringLiteral("Ability Change"));
    for (SortDirection direction : {SortDirection::Ascending, SortDirection::Descending}) {
        list.sortBy(ability, direction);
        bool seenNew = false;
        // Ascending puts the biggest gain on top here, for instance 7, 0, -3. Starting from the
        // extreme value lets the first number pass whatever it is.
        int32_t previous = direction == SortDirection::Ascending ? INT32_MAX : INT32_MIN;
        for (int32_t row = 0; row < list.count(); ++row) {
            const QString text = list.cellText(row, ability);
            if (text == QLatin1String("new")) {
                seenNew = true;
                continue;
            }
            ASSERT_FALSE(seenNew) << "a number below a new player at row " << row;
            // toInt() accepts the leading plus, so "+7" reads as 7.
            const int32_t change = text.toInt();
            if (direction == SortDirection::Ascending)
                EXPECT_LE(change, previous);
            else
                EXPECT_GE(change, previous);
            previous = change;
        }
        // Without a new player in the list the order check above would prove nothing about them.
        EXPECT_TRUE(seenNew);
    }
}

TEST_F(SavePair, AbilityGrownCriterionFindsExactlyThePlayersWhoGrewThatMuch) {
    const EarlierSave earlier = EarlierSave::read(s_earlierFile);
    const auto before = players(*s_earlier);
    ResultList list;
    ResultSources sources(list);
    sources.bindDatabase(s_later);
    // The minimum is inclusive: a gain of exactly 5 is found, a gain of 4 is not.
    sources.filter().criteria().speMinAbilityChange.setValue(5);

    // Without an earlier save nobody has grown.
    ASSERT_TRUE(sources.searchPlayers());
    EXPECT_EQ(list.count(), 0);

    // The save is set on the sources here, not on the list, because the search itself has to
    // evaluate the criterion.
    sources.setEarlierSave(&earlier);
    ASSERT_TRUE(sources.searchPlayers());
    std::set<int32_t> found;
    for (int32_t row = 0; row < list.count(); ++row) found.insert(list.rowPlayer(row)->uniqueID);
    std::set<int32_t> expected;
    for (const auto& [id, person] : players(*s_later)) {
        const auto it = before.find(id);
        // The lookup is tested first because a new player has no earlier ability to subtract, and
        // so is never expected.
        if (it != before.end() && person->asPlayer()->playerData()->currentAbility -
                                          it->second->asPlayer()->playerData()->currentAbility >=
                                      5)
            expected.insert(id);
    }
    // Two empty sets would also be equal, so at least one player must have grown enough.
    EXPECT_FALSE(expected.empty());
    EXPECT_EQ(found, expected);
}

TEST_F(SavePair, ASaveOfAnotherGameIsRefusedNamingBothFilesAndIds) {
    const EarlierSave other = EarlierSave::read(s_otherFile);
    // The refusal depends on differing game ids, so the two seeds must have produced different
    // ones.
    ASSERT_NE(other.gameID(), s_later->gameID);
    const QString message = test::errorMessage([&] { other.checkSameGame(*s_later); });
    EXPECT_TRUE(message.contains(QDir::toNativeSeparators(s_otherFile))) << message.toStdString();
    EXPECT_TRUE(message.contains(QDir::toNativeSeparators(s_laterFile))) << message.toStdString();
    EXPECT_TRUE(message.contains(QString::number(other.gameID()))) << message.toStdString();
    EXPECT_TRUE(message.contains(QString::number(s_later->gameID))) << message.toStdString();
    // The later save may be the one compared with: the changes are then the other way round.
    const EarlierSave later = EarlierSave::read(s_laterFile);
    // "<no error>" is what the helper returns when the call raises nothing.
    EXPECT_EQ(test::errorMessage([&] { later.checkSameGame(*s_earlier); }), QStringLiteral("<no error>"));
}

// The player window's rows carry their change; a player new since carries none and says so.
TEST_F(SavePair, PlayerInformationCarriesTheChanges) {
    const EarlierSave earlier = EarlierSave::read(s_earlierFile);
    const auto before = players(*s_earlier);
    Person* known = nullptr;
    Person* fresh = nullptr;
    for (const auto& [id, person] : players(*s_later)) {
        if (before.count(id) && !known) known = person;
        if (!before.count(id) && !fresh) fresh = person;
    }
    ASSERT_TRUE(known && fresh);

    // The lookup finds a snapshot for the known player. For the fresh one below it gives null, and
    // that null is what marks him as new.
    const ChangesSince changes{earlier.sinceText(), earlier.find(known->uniqueID)};
    const PlayerInfo info = makePlayerInfo(*known, s_later->gameDate, &changes);
    const PlayerInfo then = makePlayerInfo(*before.at(known->uniqueID), s_earlier->gameDate);
    EXPECT_EQ(info.changesSince, earlier.sinceText());
    EXPECT_FALSE(info.newSince);
    for (InfoGroupId id : {InfoGroupId::Technical, InfoGroupId::Mental, InfoGroupId::Ability,
                           InfoGroupId::Reputation, InfoGroupId::PersonData}) {
        const InfoGroup& group = info.group(id);
        for (size_t r = 0; r < group.rows.size(); ++r) {
            if (!group.rows[r].hasNumber()) continue;
            SCOPED_TRACE(group.rows[r].caption.toStdString());
            ASSERT_TRUE(group.rows[r].change.has_value());
            // Rows are matched by position, so both infos must list a group's rows in the same
            // order. The earlier info is built without changes and supplies only the old numbers.
            EXPECT_EQ(*group.rows[r].change, group.rows[r].number - then.group(id).rows[r].number);
        }
    }
    // Position rows carry no change even for a player found in both saves.
    for (const InfoRow& row : info.group(InfoGroupId::Positions).rows) EXPECT_FALSE(row.change.has_value());

    const ChangesSince none{earlier.sinceText(), earlier.find(fresh->uniqueID)};
    const PlayerInfo newInfo = makePlayerInfo(*fresh, s_later->gameDate, &none);
    EXPECT_TRUE(newInfo.newSince);
    for (const InfoRow& row : newInfo.group(InfoGroupId::Technical).rows)
        EXPECT_FALSE(row.change.has_value());
}

// Byte equality shows that the output depends on the arguments alone. An omitted day count equals
// 0, and a single extra day, 201 against 200, already alters the save.
TEST(WorldAdvance, NoDaysGiveTheSameBytesAndTheSameArgumentsTheSameWorld) {
    EXPECT_EQ(mkgame::generateWorld({300, 244, 9, 0}).saveGame,
              mkgame::generateWorld({300, 244, 9}).saveGame);
    EXPECT_EQ(mkgame::generateWorld({300, 226, 9, 200}).saveGame,
              mkgame::generateWorld({300, 226, 9, 200}).saveGame);
    EXPECT_NE(mkgame::generateWorld({300, 244, 9, 200}).saveGame,
              mkgame::generateWorld({300, 244, 9, 201}).saveGame);
}
