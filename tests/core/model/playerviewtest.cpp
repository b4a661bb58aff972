/*
 * Checks the accessors that answer questions about a person from the linked records: names,
 * nationalities, club, contract terms, age and position texts. Each test links a few records from
 * World to a player and compares the answers, with much attention to which record wins and what
 * comes back when a link is missing. Position texts are also requested from two threads at once,
 * because they come from a cache that all players share.
 */
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <thread>
#include <vector>

#include "core/model/club.h"
#include "core/model/competition.h"
#include "core/model/contract.h"
#include "core/model/nation.h"
#include "core/model/personkinds.h"
#include "core/model/personname.h"
#include "core/model/playingdata.h"
#include "core/model/positiontexts.h"
#include "core/model/team.h"

using namespace varrow;

namespace {

// A small linked world held in memory: the accessors only follow references.
struct World {
    // The records live in separate allocations owned by World, so the returned pointers stay valid
    // while the vectors grow. World must outlive the players that use them.
    PersonName* name(const QString& text) {
        names.push_back(std::make_unique<PersonName>());
        names.back()->name = text;
        return names.back().get();
    }
    Nation* nation(const QString& name, uint8_t group = 0) {
        nations.push_back(std::make_unique<Nation>());
        nations.back()->name = name;
        nations.back()->teamContainerType = TeamContainerNation;
        nations.back()->groupMembership = group;
        return nations.back().get();
    }
    // The nation may be null for tests that do not ask where a club is based.
    Club* club(const QString& name, Nation* nation) {
        clubs.push_back(std::make_unique<Club>());
        clubs.back()->name = name;
        clubs.back()->teamContainerType = TeamContainerClub;
        clubs.back()->nation = nation;
        return clubs.back().get();
    }
    Team* team(TeamOwner* owner, Competition* competition = nullptr, uint16_t reputation = 0) {
        teams.push_back(std::make_unique<Team>());
        teams.back()->owner = owner;
        // A team without an owner is allowed here and gets container type 0, which the test of an
        // ownerless team needs.
        teams.back()->teamContainerType = owner ? owner->teamContainerType : 0;
        teams.back()->competition = competition;
        teams.back()->reputation = reputation;
        return teams.back().get();
    }
    std::vector<std::unique_ptr<PersonName>> names;
    std::vector<std::unique_ptr<Nation>> nations;
    std::vector<std::unique_ptr<Club>> clubs;
    std::vector<std::unique_ptr<Team>> teams;
};

// Adds a contract at the end of the person's list, which matters where the last match wins. The
// person owns it, and the returned pointer is only for setting further fields.
template <class Contract>
Contract* addContract(Person& person, TeamOwner* employer) {
    auto contract = std::make_unique<Contract>();
    Contract* raw = contract.get();
    raw->employer = employer;
    raw->teamContainerType = employer ? employer->teamContainerType : 0;
    person.contracts.add(std::move(contract));
    return raw;
}

}  // namespace

// A common name replaces the others in the list and display forms but is left out of the full
// form. The full form puts a space after the first name even when no second name follows, hence
// "Tomas " with a trailing space, while the display form has none.
TEST(PlayerView, NameForms) {
    World w;
    struct Case {
        const char* name;
        const char* first;
        const char* second;
        const char* common;
        QString list, full, display;
    } cases[] = {
        {"all three", "Tomas", "Varek", "Tomi", "Tomi", "Tomas Varek", "Tomi"},
        {"no common name", "Tomas", "Varek", nullptr, "Varek, Tomas", "Tomas Varek", "Tomas Varek"},
        {"first name only", "Tomas", nullptr, nullptr, "Tomas", "Tomas ", "Tomas"},
        {"second name only", nullptr, "Varek", nullptr, "Varek", "Varek", "Varek"},
        {"empty common name wins", "Tomas", "Varek", "", "", "Tomas Varek", ""},
        {"no names", nullptr, nullptr, nullptr, "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Player p;
        // A null pointer leaves the link unset, whereas an empty text creates a record holding an
        // empty name. That difference lets an empty common name win over the other two names.
        if (c.first) p.firstName = w.name(c.first);
        if (c.second) p.secondName = w.name(c.second);
        if (c.common) p.commonName = w.name(c.common);
        EXPECT_EQ(p.listName(), c.list);
        EXPECT_EQ(p.fullName(), c.full);
        EXPECT_EQ(p.displayName(), c.display);
    }
}

TEST(PlayerView, NationalitiesAndEU) {
    World w;
    Nation* n = w.nation("Norlund");
    // Group 2 is the only thing that sets this nation apart from the other two, so EU membership
    // of the player must come from his second nationality.
    Nation* p = w.nation("Pelavia", 2);
    Nation* q = w.nation("Quorra");
    Player player;
    player.nation = n;
    player.otherNations.add(p);
    player.otherNations.add(nullptr);
    player.otherNations.add(q);
    EXPECT_EQ(player.nationsText(), "Norlund / Pelavia / Quorra");
    EXPECT_TRUE(player.isEUMember());
    EXPECT_TRUE(player.hasNationality(q));
    EXPECT_FALSE(player.hasNationality(w.nation("Norlund")));  // by record, not by name

    // Has no first nation but one other, so the text must start with "Quorra" and not with a
    // separator.
    Player stateless;
    stateless.otherNations.add(q);
    EXPECT_EQ(stateless.nationsText(), "Quorra");
    EXPECT_FALSE(stateless.isEUMember());

    // Written after what a text holds already (the cells before it in a row): the same letters, and
    // no separator before the first nation whatever stands before it.
    for (const Player* someone : {&player, &stateless}) {
        QString row = QStringLiteral("x,");
        someone->appendNationsText(row);
        EXPECT_EQ(row, QStringLiteral("x,") + someone->nationsText());
    }
}

TEST(PlayerView, ClubBasedDivisionAndTeam) {
    World w;
    Nation* home = w.nation("Norlund");
    Nation* abroad = w.nation("Pelavia");
    Competition league;
    league.name = "Premier Division";
    Club* club = w.club("Castor Vale", abroad);

    Player atClub;
    atClub.nation = home;
    // A reputation of 40000 is above the signed 16-bit limit of 32767, so it would come back
    // negative if it were read as signed.
    atClub.team = w.team(club, &league, 40000);
    EXPECT_EQ(atClub.clubName(), "Castor Vale");
    // The nation of the club counts, not that of the player. A player without a team falls back to
    // his own nation, but one whose team belongs to a nation, or to nobody, has no based nation at
    // all.
    EXPECT_EQ(atClub.basedNation(), abroad);
    EXPECT_EQ(atClub.basedNationName(), "Pelavia");
    EXPECT_EQ(atClub.divisionName(), "Premier Division");
    EXPECT_EQ(atClub.teamName(), "Castor Vale");
    EXPECT_EQ(atClub.squadReputation(), 40000);

    Player freeAgent;
    freeAgent.nation = home;
    EXPECT_EQ(freeAgent.basedNation(), home);
    EXPECT_EQ(freeAgent.clubName(), "");
    QString row = QStringLiteral("x,");
    // Appending for a player without a club must leave the text as it is, so only the second call
    // adds something.
    freeAgent.appendClubName(row);
    atClub.appendClubName(row);
    EXPECT_EQ(row, "x,Castor Vale");
    EXPECT_EQ(freeAgent.division(), nullptr);
    EXPECT_EQ(freeAgent.teamName(), "");
    EXPECT_EQ(freeAgent.squadReputation(), 0);

    Player international;
    international.nation = home;
    international.team = w.team(home);
    EXPECT_EQ(international.clubName(), "Norlund");
    EXPECT_EQ(international.basedNation(), nullptr);
    EXPECT_EQ(international.basedNationName(), "");

    Player ownerless;
    ownerless.team = w.team(nullptr);
    EXPECT_EQ(ownerless.clubName(), "");
    EXPECT_EQ(ownerless.basedNation(), nullptr);
    EXPECT_EQ(ownerless.currentTeamContract(), nullptr);
}

TEST(PlayerView, ClausesComeFromTheClubContract) {
    World w;
    Club* club = w.club("Castor Vale", nullptr);
    Player p;
    auto* full = addContract<FullContract>(p, club);
    full->wage = 1200;
    full->leavingOnBosman = 1;
    // The numbers are clause types: 0 is found as the minimum fee and 9 as the relegation fee. The
    // clause of type 1 must not be mistaken for either, or for the non-promotion fee, which is
    // missing here and so gives an amount of 0 and a null clause.
    full->clauses.add({0, 500});
    full->clauses.add({1, 300});
    full->clauses.add({9, 400});
    EXPECT_EQ(p.minimumFee(), 500);
    EXPECT_EQ(p.relegationFee(), 400);
    EXPECT_EQ(p.nonPromotionFee(), 0);
    EXPECT_EQ(p.nonPromotionClause(), nullptr);
    EXPECT_EQ(p.wage(), 1200);
    EXPECT_EQ(p.isLeavingOnBosman(), 1);
}

// Wage, transfer status, end date and fee clauses come from the full club contract alone, so the
// loan's wage of 999 is not used and the neutral values come back. Contract type, squad status and
// happiness are taken from the loan.
TEST(PlayerView, LoanWithoutFullClubContract) {
    World w;
    Club* club = w.club("Castor Vale", nullptr);
    Player p;
    p.team = w.team(club);
    auto* loan = addContract<LoanContract>(p, club);
    loan->squadStatus = 1;
    loan->wage = 999;
    loan->happiness = 7;
    EXPECT_EQ(p.contractTypeText(), "Loan Contract");
    EXPECT_EQ(p.squadStatusText(), loan->squadStatusText());
    EXPECT_FALSE(p.squadStatusText().isEmpty());
    EXPECT_EQ(p.wage(), 0);
    EXPECT_EQ(p.transferStatusText(), "");
    EXPECT_EQ(p.contractEnd(), QDate(1900, 1, 1));
    EXPECT_EQ(p.happinessLevel(), 7);
    EXPECT_EQ(p.minimumFeeClause(), nullptr);
    EXPECT_EQ(p.currentTeamContract(), loan);

    Player nobody;
    EXPECT_EQ(nobody.contractTypeText(), "");
    EXPECT_EQ(nobody.happinessLevel(), 0);
    EXPECT_EQ(nobody.currentTeamContract(), nullptr);
}

TEST(PlayerView, CurrentTeamContractIsTheLastWithTheTeamsOwner) {
    World w;
    Club* club = w.club("Castor Vale", nullptr);
    Club* other = w.club("Brennwick", nullptr);
    Player p;
    p.team = w.team(club);
    addContract<FullContract>(p, club);
    auto* trial = addContract<TrialContract>(p, club);
    // Added last but with another employer, so it must be passed over. Of the two contracts with
    // the team's owner the later one wins, which is the trial.
    addContract<LoanContract>(p, other);
    EXPECT_EQ(p.currentTeamContract(), trial);
}

// 2005 - 1980 gives 25, and one is taken off because day 99 comes before day 100.
TEST(PlayerView, AgeComparesDayNumbers) {
    Player p;
    p.dateOfBirth.day = 100;
    p.dateOfBirth.year = 1980;
    GameDate game;
    game.day = 99;
    game.year = 2005;
    EXPECT_EQ(p.age(game), 24);
}

// A rating counts from 15 on: Defender at 14 gives no role. Roles can hide one another, as a
// defensive midfielder hides a midfielder, and a lone attacker is a "Striker" until a side or the
// free role makes him a "Forward". The short text puts a space between role and sides even when
// one of them is empty, hence "GK " and " L".
TEST(PlayerView, PositionTexts) {
    using P = PitchPosition;
    struct Case {
        const char* name;
        std::vector<std::pair<P, int8_t>> ratings;
        QString longText, shortText;
    } cases[] = {
        {"goalkeeper in the centre", {{P::Goalkeeper, 16}, {P::Central, 15}}, "Goalkeeper (Centre)", "GK C"},
        {"goalkeeper without sides", {{P::Goalkeeper, 20}}, "Goalkeeper", "GK "},
        {"right-sided defender",
         {{P::Defender, 15}, {P::DefenderRight, 16}, {P::RightSide, 15}},
         "Defender (Right)",
         "D R"},
        {"defensive midfielder hides midfielder",
         {{P::Midfielder, 15}, {P::DefensiveMidfielder, 15}},
         "Defensive Midfielder",
         "DM "},
        {"attacker over attacking midfielder",
         {{P::Attacker, 16}, {P::AttackingMidfielder, 15}, {P::Midfielder, 14}, {P::DefensiveMidfielder, 10}},
         "Forward",
         "F "},
        {"striker", {{P::Attacker, 16}}, "Striker", "S "},
        {"left forward", {{P::Attacker, 16}, {P::LeftSide, 15}}, "Forward (Left)", "F L"},
        {"attacking midfielder who is a midfielder too",
         {{P::Attacker, 15}, {P::AttackingMidfielder, 15}, {P::Midfielder, 15}},
         "Attacking Midfielder/Forward",
         "AM/F "},
        {"sweeper, all sides",
         {{P::Sweeper, 15}, {P::RightSide, 15}, {P::LeftSide, 17}, {P::Central, 15}},
         "Sweeper (Right/Left/Centre)",
         "SW RLC"},
        {"nothing qualifies", {{P::Defender, 14}, {P::LeftSide, 15}}, " (Left)", " L"},
        {"free role makes a forward", {{P::Attacker, 15}, {P::FreeRole, 15}}, "Forward", "F "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Player player;
        PlayingData data;
        // The ratings not named in a case are set to 1, well below the limit, so they cannot add a
        // role or side.
        data.values.fill(1);
        for (auto [position, rating] : c.ratings) data.values[static_cast<size_t>(position)] = rating;
        player.m_playerData.playingData = &data;
        const PlayerView* view = player.asPlayer();
        EXPECT_EQ(view->positionText(), c.longText);
        EXPECT_EQ(view->shortPositionText(), c.shortText);
        // The second request is served from the cache and says the same.
        EXPECT_EQ(view->positionText(), c.longText);
    }
    // Without ratings both texts are empty, so even the separating space of the short form is
    // missing.
    Player withoutData;
    EXPECT_EQ(withoutData.asPlayer()->positionText(), "");
    EXPECT_EQ(withoutData.asPlayer()->shortPositionText(), "");
}

TEST(PlayerView, PositionTextsReadOnTwoThreadsAtOnce) {
    // An export writes rows on two threads, so both may be the first to ask for a position's texts.
    constexpr size_t Count = 600;
    std::vector<PlayingData> data(Count);
    std::vector<Player> players(Count);
    // The fixed seed gives the same players on each run, so a failure can be repeated.
    std::mt19937 random(5);
    for (size_t i = 0; i < Count; ++i) {
        // The remainder by 21 gives ratings from 0 to 20, on both sides of the limit of 15.
        for (int8_t& value : data[i].values) value = static_cast<int8_t>(random() % 21);
        // Both vectors have their final size already, so the address of an element does not change
        // afterwards.
        players[i].m_playerData.playingData = &data[i];
    }
    const auto texts = [&] {
        std::vector<QString> all;
        for (Player& player : players)
            all.push_back(player.asPlayer()->positionText() + u'|' + player.asPlayer()->shortPositionText());
        return all;
    };
    std::vector<QString> second;
    // Both threads go through the players in the same order, which makes it likely that they ask
    // for the same new text at nearly the same time. Each one fills its own list, so the cache is
    // the only thing they share.
    std::thread other([&] { second = texts(); });
    const std::vector<QString> first = texts();
    // The second list must not be read before the other thread has finished writing it.
    other.join();
    EXPECT_EQ(first, second);
    // The texts shared by all players with the same answers are those each one's ratings give.
    for (size_t i = 0; i < Count; ++i)
        ASSERT_EQ(first[i], longPositionText(data[i]) + u'|' + shortPositionTextOf(data[i])) << i;
}

// Both views return null for a person who does not have them, so callers can use the pointer as a
// test. A person can have both views, just one, or neither, as the official shows.
TEST(PlayerView, OnlyPlayersHaveAPlayerView) {
    Player player;
    PlayerNonPlayer both;
    NonPlayer staff;
    YouthPlayer youth;
    HumanNonPlayer manager;
    Official official;
    EXPECT_NE(player.asPlayer(), nullptr);
    EXPECT_NE(both.asPlayer(), nullptr);
    EXPECT_NE(both.asNonPlayer(), nullptr);
    EXPECT_EQ(staff.asPlayer(), nullptr);
    EXPECT_NE(staff.asNonPlayer(), nullptr);
    EXPECT_EQ(youth.asPlayer(), nullptr);
    EXPECT_EQ(manager.asPlayer(), nullptr);
    EXPECT_NE(manager.asNonPlayer(), nullptr);
    EXPECT_EQ(official.asPlayer(), nullptr);
    EXPECT_EQ(official.asNonPlayer(), nullptr);
}
