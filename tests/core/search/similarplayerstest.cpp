#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>

#include "core/model/playerinfotext.h"
#include "core/model/playingdata.h"
#include "core/search/playerfilter.h"
#include "core/search/resultlist.h"
#include "core/search/resultsources.h"
#include "core/search/similarplayers.h"
#include "filterworld.h"

using namespace varrow;
using namespace varrow::test;

namespace {

constexpr int GoalkeeperRating = 0;
constexpr int MidfielderRating = 4;
constexpr int AttackerRating = 6;
constexpr int Pace = static_cast<int>(Attribute::Pace);
constexpr int Flair = static_cast<int>(Attribute::Flair);

// Strikers, keepers and a midfielder whose attributes follow one pattern, some changed a little. Pace
// and Flair are kept as stored, so a change of one there is a change of one after loading.
class SimilarPlayersTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.addNation("Nation");
        player("Ref", AttackerRating);
        player("Far", AttackerRating, 5).person.dateOfBirth = {120, 1985};
        PlayerRecord& near = player("Near", AttackerRating);
        near.playing.attribute(Pace) += 2;
        near.playing.attribute(Flair) -= 2;
        player("Keeper", GoalkeeperRating);
        player("Mid", MidfielderRating);
        PlayerRecord& copy = player("Copy", AttackerRating);
        copy.playing.attribute(Pace) += 1;
        copy.person.dateOfBirth = {120, 1985};
        player("Keeper Two", GoalkeeperRating).playing.attribute(Flair) -= 3;
        filter.bindDatabase(&world.load());
    }

    PlayerRecord& player(const QString& name, int rating, int step = 7) {
        PlayerRecord& p = world.addPlayer(name);
        p.playing.rating(rating) = 18;
        for (int a = 0; a < fmwriter::PlayingDataRecord::attributes; ++a)
            p.playing.attribute(a) = static_cast<int8_t>(4 + (a * step) % 15);
        return p;
    }

    Person& named(const QString& name) const {
        for (size_t i = 0; i < world.players.size(); ++i)
            if (world.person(static_cast<int32_t>(i)).secondName->name == name)
                return world.person(static_cast<int32_t>(i));
        throw std::invalid_argument("no such player");
    }

    std::vector<SimilarPlayer> similarTo(const QString& name, int32_t count = DefaultSimilarCount) {
        std::vector<Person*> candidates;
        filter.findPlayers(candidates);
        return findSimilarPlayers(named(name), candidates, count);
    }

    static QStringList names(const std::vector<SimilarPlayer>& found) {
        QStringList names;
        for (const SimilarPlayer& similar : found) names << similar.player->secondName->name;
        return names;
    }

    LocaleGuard english{QLocale(QLocale::English, QLocale::UnitedStates)};
    SearchWorld world;
    PlayerFilter filter;
};

}  // namespace

// The copy with one attribute one step off comes first; the player himself, the keepers and the
// midfielder never come at all.
TEST_F(SimilarPlayersTest, SameGroupOnlyNearestFirstNeverHimself) {
    const std::vector<SimilarPlayer> found = similarTo("Ref");
    EXPECT_EQ(names(found), (QStringList{"Copy", "Near", "Far"}));
    for (size_t i = 0; i < found.size(); ++i) {
        EXPECT_GT(found[i].similarity, 0);
        EXPECT_LT(found[i].similarity, 100);
        if (i > 0) {
            EXPECT_LE(found[i].similarity, found[i - 1].similarity);
        }
    }
    EXPECT_EQ(names(similarTo("Keeper")), QStringList{"Keeper Two"});
    EXPECT_EQ(names(similarTo("Mid")), QStringList{});
}

TEST_F(SimilarPlayersTest, CountAndCriteriaNarrowTheList) {
    EXPECT_EQ(names(similarTo("Ref", 1)), QStringList{"Copy"});
    EXPECT_EQ(names(similarTo("Ref", 0)), QStringList{});
    // Like him, but younger: the copy and the far one were born in 1985.
    filter.criteria().speMaxAge.setValue(22);
    EXPECT_EQ(names(similarTo("Ref")), (QStringList{"Copy", "Far"}));
}

// The list shows the found players with their similarity, most alike first, and sorts by it.
TEST_F(SimilarPlayersTest, SimilarityColumn) {
    ResultList list;
    ResultSources sources(list);
    sources.bindDatabase(world.database.get());
    sources.fillSimilar(named("Ref"), DefaultSimilarCount, false);
    ASSERT_EQ(list.count(), 3);
    EXPECT_EQ(list.sortColumn(), SimilarityColumn);
    EXPECT_EQ(list.rowPlayer(0), &named("Copy"));
    const QString top = list.cellText(0, SimilarityColumn);
    EXPECT_TRUE(QRegularExpression("^9\\d\\.\\d\\d %$").match(top).hasMatch()) << top.toStdString();
    EXPECT_EQ(top, formatPercent(list.rowSimilarity(0)));

    list.clickHeader(SimilarityColumn);
    EXPECT_EQ(list.rowPlayer(2), &named("Copy"));
    EXPECT_EQ(list.cellText(2, SimilarityColumn), top);
    // Compared in the ascending direction, the most alike comes first.
    EXPECT_LT(list.compareRows(2, 0, SimilarityColumn), 0);

    // Any other fill has no similarity to show.
    sources.fillAllPlayers();
    EXPECT_EQ(list.cellText(0, SimilarityColumn), QString());
    EXPECT_EQ(list.rowSimilarity(0), NoSimilarity);
}

// The measure itself, on attributes set by hand.
TEST(SimilarityTest, WeighsThePlayersOwnBestAttributesMost) {
    PlayingData player;
    for (int a = 0; a < AttributeCount; ++a) player.values[attributeByte(static_cast<Attribute>(a))] = 10;
    player.values[attributeByte(Attribute::Pace)] = 20;
    player.values[attributeByte(Attribute::Strength)] = 2;
    const auto with = [&](Attribute attribute, int8_t value) {
        PlayingData other = player;
        other.values[attributeByte(attribute)] = value;
        return other;
    };
    PlayingData lowest, highest;
    lowest.values.fill(1);
    highest.values.fill(20);

    EXPECT_DOUBLE_EQ(similarity(player, player, false), 100);
    EXPECT_DOUBLE_EQ(similarity(lowest, highest, false), 0);
    EXPECT_DOUBLE_EQ(similarity(lowest, highest, true), 0);
    // Four steps off on his best attribute cost more than four steps off on his worst.
    EXPECT_LT(similarity(player, with(Attribute::Pace, 16), false),
              similarity(player, with(Attribute::Strength, 6), false));
    // Each set ignores the other's own attributes.
    EXPECT_DOUBLE_EQ(similarity(player, with(Attribute::Handling, 20), false), 100);
    EXPECT_DOUBLE_EQ(similarity(player, with(Attribute::Finishing, 20), true), 100);
    EXPECT_LT(similarity(player, with(Attribute::Handling, 20), true), 100);
    // A value a damaged file stores outside 1-20 counts as the nearest end.
    EXPECT_DOUBLE_EQ(similarity(player, with(Attribute::Pace, 127), false), 100);
}
