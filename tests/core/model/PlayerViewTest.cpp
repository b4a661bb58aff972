/*
 * Checks the accessors that work out a player's names, nationalities, club, contract terms, age
 * and position texts from linked records. No file is loaded: the tests wire a small graph by hand,
 * in which World owns the names, nations, clubs and teams while the person owns its contracts.
 * Players hold plain pointers into World, so it has to outlive their use. Much of the checking is
 * about fallbacks, that is, what an accessor returns when a team, an owner, a contract or the
 * playing data is absent.
 */
#include <gtest/gtest.h>

#include <memory>

#include "model/FMClub.h"
#include "model/FMCompetition.h"
#include "model/FMContract.h"
#include "model/FMName.h"
#include "model/FMNation.h"
#include "model/FMPersonKinds.h"
#include "model/FMPlayingData.h"
#include "model/FMTeam.h"

using namespace varrow;

namespace {

// A small linked world held in memory: the accessors only follow references.
struct World {
    // Like the other factories here, returns a borrowed pointer; World keeps the object, and the
    // caller must not delete it.
    TFMName* Name(const QString& text) {
        names.push_back(std::make_unique<TFMName>());
        names.back()->Name = text;
        return names.back().get();
    }
    // A nation can own a team just as a club can, hence the container type. The group defaults to
    // 0, which the EU check below does not count as membership.
    TFMNation* Nation(const QString& name, uint8_t group = 0) {
        nations.push_back(std::make_unique<TFMNation>());
        nations.back()->Name = name;
        nations.back()->TeamContainerType = TeamContainerNation;
        nations.back()->GroupMembership = group;
        return nations.back().get();
    }
    TFMClub* Club(const QString& name, TFMNation* nation) {
        clubs.push_back(std::make_unique<TFMClub>());
        clubs.back()->Name = name;
        clubs.back()->TeamContainerType = TeamContainerClub;
        clubs.back()->Nation = nation;
        return clubs.back().get();
    }
    // Copies the type tag from the owner so that the two agree; a team without an owner gets 0.
    TFMTeam* Team(TFMTeamCont* owner, TFMCompetition* competition = nullptr, uint16_t reputation = 0) {
        teams.push_back(std::make_unique<TFMTeam>());
        teams.back()->Owner = owner;
        teams.back()->TeamContainerType = owner ? owner->TeamContainerType : 0;
        teams.back()->Competition = competition;
        teams.back()->Reputation = reputation;
        return teams.back().get();
    }
    // Each object has its own allocation, so growing a vector moves the unique_ptrs but not the
    // objects, and pointers handed out earlier stay valid.
    std::vector<std::unique_ptr<TFMName>> names;
    std::vector<std::unique_ptr<TFMNation>> nations;
    std::vector<std::unique_ptr<TFMClub>> clubs;
    std::vector<std::unique_ptr<TFMTeam>> teams;
};

// Gives the person a new contract and returns a borrowed pointer for setting further fields.
// Contracts are kept in the order of these calls, which matters where the last match wins.
template <class Contract>
Contract* AddContract(TFMPerson& person, TFMTeamCont* employer) {
    auto contract = std::make_unique<Contract>();
    // Must be taken before the move below, which gives the ownership away.
    Contract* raw = contract.get();
    raw->Employer = employer;
    raw->TeamContainerType = employer ? employer->TeamContainerType : 0;
    person.Contracts.Add(std::move(contract));
    return raw;
}

}  // namespace

TEST(PlayerView, NameForms) {
    World w;
    // A null pointer means that there is no name record, while an empty string makes a record with
    // empty text. The two differ for the common name: an empty one still replaces the list and
    // display names, but a missing one falls back to first and second name. The full name ignores
    // the common name and keeps the space after a lone first name.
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
        TFMPlayer p;
        if (c.first) p.FirstName = w.Name(c.first);
        if (c.second) p.SecondName = w.Name(c.second);
        if (c.common) p.CommonName = w.Name(c.common);
        EXPECT_EQ(p.GetListName(), c.list);
        EXPECT_EQ(p.GetFullName(), c.full);
        EXPECT_EQ(p.GetDisplayName(), c.display);
    }
}

TEST(PlayerView, NationalitiesAndEU) {
    World w;
    TFMNation* n = w.Nation("Norlund");
    TFMNation* p = w.Nation("Pelavia", 2);
    TFMNation* q = w.Nation("Quorra");
    TFMPlayer player;
    player.Nation = n;
    player.OtherNations.Add(p);
    // An empty slot among the other nations must be skipped without leaving a second separator in
    // the text.
    player.OtherNations.Add(nullptr);
    player.OtherNations.Add(q);
    EXPECT_EQ(player.GetNationsText(), "Norlund / Pelavia / Quorra");
    // The main nation has group 0, so membership has to come from Pelavia, the second nationality.
    EXPECT_TRUE(player.IsEUMember());
    EXPECT_TRUE(player.HasNationality(q));
    EXPECT_FALSE(player.HasNationality(w.Nation("Norlund")));  // by record, not by name

    // Without a main nation the text starts at the first other nation, with no leading separator.
    TFMPlayer stateless;
    stateless.OtherNations.Add(q);
    EXPECT_EQ(stateless.GetNationsText(), "Quorra");
    EXPECT_FALSE(stateless.IsEUMember());
}

TEST(PlayerView, ClubBasedDivisionAndTeam) {
    World w;
    TFMNation* home = w.Nation("Norlund");
    TFMNation* abroad = w.Nation("Pelavia");
    TFMCompetition league;
    league.Name = "Premier Division";
    TFMClub* club = w.Club("Castor Vale", abroad);

    TFMPlayer atClub;
    atClub.Nation = home;
    // The club lies abroad, so this tells the club's nation from the player's own. The reputation
    // of 40000 does not fit a signed 16-bit value and would come back negative if narrowed to one.
    atClub.Team = w.Team(club, &league, 40000);
    EXPECT_EQ(atClub.GetClubName(), "Castor Vale");
    EXPECT_EQ(atClub.GetBasedNation(), abroad);
    EXPECT_EQ(atClub.GetBasedNationName(), "Pelavia");
    EXPECT_EQ(atClub.GetDivisionName(), "Premier Division");
    EXPECT_EQ(atClub.GetTeamName(), "Castor Vale");
    EXPECT_EQ(atClub.GetSquadReputation(), 40000);

    // With no team the player counts as based in his own nation, while the club, division and team
    // accessors give empty results.
    TFMPlayer freeAgent;
    freeAgent.Nation = home;
    EXPECT_EQ(freeAgent.GetBasedNation(), home);
    EXPECT_EQ(freeAgent.GetClubName(), "");
    EXPECT_EQ(freeAgent.GetDivision(), nullptr);
    EXPECT_EQ(freeAgent.GetTeamName(), "");
    EXPECT_EQ(freeAgent.GetSquadReputation(), 0);

    TFMPlayer international;
    international.Nation = home;
    // A team owned by a nation lends its name to GetClubName but gives no based nation, although
    // the player has a nation himself.
    international.Team = w.Team(home);
    EXPECT_EQ(international.GetClubName(), "Norlund");
    EXPECT_EQ(international.GetBasedNation(), nullptr);
    EXPECT_EQ(international.GetBasedNationName(), "");

    TFMPlayer ownerless;
    ownerless.Team = w.Team(nullptr);
    EXPECT_EQ(ownerless.GetClubName(), "");
    EXPECT_EQ(ownerless.GetBasedNation(), nullptr);
    EXPECT_EQ(ownerless.GetCurrentTeamContract(), nullptr);
}

TEST(PlayerView, ClausesComeFromTheClubContract) {
    World w;
    TFMClub* club = w.Club("Castor Vale", nullptr);
    TFMPlayer p;
    // The player has no team here, so the contract must be found among his contracts without going
    // through one.
    auto* full = AddContract<TFMFullContract>(p, club);
    full->Wage = 1200;
    full->LeavingOnBosman = 1;
    // The first number is the clause type and the second the fee: type 0 supplies the minimum fee
    // of 500 and type 9 the relegation fee of 400. Type 1 must not be mistaken for a non-promotion
    // clause, so that accessor gives null and its fee 0.
    full->Clauses.Add({0, 500});
    full->Clauses.Add({1, 300});
    full->Clauses.Add({9, 400});
    EXPECT_EQ(p.GetMinimumFee(), 500);
    EXPECT_EQ(p.GetRelegationFee(), 400);
    EXPECT_EQ(p.GetNonPromotionFee(), 0);
    EXPECT_EQ(p.GetNonPromotionClause(), nullptr);
    EXPECT_EQ(p.GetWage(), 1200);
    EXPECT_EQ(p.IsLeavingOnBosman(), 1);
}

TEST(PlayerView, LoanWithoutFullClubContract) {
    World w;
    TFMClub* club = w.Club("Castor Vale", nullptr);
    TFMPlayer p;
    p.Team = w.Team(club);
    auto* loan = AddContract<TFMLoanContract>(p, club);
    loan->SquadStatus = 1;
    // Set so that the wage of 0 expected below proves that loan wages are not reported. The
    // contract type, squad status and happiness do come from the loan.
    loan->Wage = 999;
    loan->Happiness = 7;
    EXPECT_EQ(p.GetContractTypeText(), "Loan Contract");
    EXPECT_EQ(p.GetSquadStatusText(), loan->GetSquadStatusText());
    // Without this, the comparison above would also pass if both texts were empty.
    EXPECT_FALSE(p.GetSquadStatusText().isEmpty());
    EXPECT_EQ(p.GetWage(), 0);
    EXPECT_EQ(p.GetTransferStatusText(), "");
    // The date given when there is no full club contract to take an end from.
    EXPECT_EQ(p.GetContractEnd(), QDate(1900, 1, 1));
    EXPECT_EQ(p.GetHappinessLevel(), 7);
    EXPECT_EQ(p.GetMinimumFeeClause(), nullptr);
    EXPECT_EQ(p.GetCurrentTeamContract(), loan);

    TFMPlayer nobody;
    EXPECT_EQ(nobody.GetContractTypeText(), "");
    EXPECT_EQ(nobody.GetHappinessLevel(), 0);
    EXPECT_EQ(nobody.GetCurrentTeamContract(), nullptr);
}

TEST(PlayerView, CurrentTeamContractIsTheLastWithTheTeamsOwner) {
    World w;
    TFMClub* club = w.Club("Castor Vale", nullptr);
    TFMClub* other = w.Club("Brennwick", nullptr);
    TFMPlayer p;
    p.Team = w.Team(club);
    AddContract<TFMFullContract>(p, club);
    auto* trial = AddContract<TFMTrialContract>(p, club);
    // The last contract overall belongs to another club, so simply taking the final entry would
    // fail; the trial is the last one whose employer owns the team.
    AddContract<TFMLoanContract>(p, other);
    EXPECT_EQ(p.GetCurrentTeamContract(), trial);
}

TEST(PlayerView, AgeComparesDayNumbers) {
    TFMPlayer p;
    p.DateOfBirth.Day = 100;
    p.DateOfBirth.Year = 1980;
    TFMDate game;
    game.Day = 99;
    game.Year = 2005;
    // 2005 - 1980 gives 25, but day 99 comes before day 100, so the birthday is still ahead and
    // one year comes off.
    EXPECT_EQ(p.GetAge(game), 24);
}

TEST(PlayerView, PositionTexts) {
    using P = TFMPosition;
    // A rating counts from 15: Defender at 14 gives no role, while LeftSide at 15 still gives its
    // side. The short text puts a space between role and sides even when one of them is empty,
    // hence "GK " and " L". An attacker alone is a striker; a side, a free role or attacking
    // midfield turns him into a forward.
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
        {"sweeper, all sides", {{P::Sweeper, 15}, {P::RightSide, 15}, {P::LeftSide, 17}, {P::Central, 15}},
         "Sweeper (Right/Left/Centre)", "SW RLC"},
        {"nothing qualifies", {{P::Defender, 14}, {P::LeftSide, 15}}, " (Left)", " L"},
        {"free role makes a forward", {{P::Attacker, 15}, {P::FreeRole, 15}}, "Forward", "F "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new player for each case, because the position text is cached and an earlier case's
        // answer could come back.
        TFMPlayer player;
        TFMPlayingData data;
        // Puts the ratings a case does not list well below the 15 that counts.
        data.Values.fill(1);
        for (auto [position, rating] : c.ratings) data.Values[static_cast<size_t>(position)] = rating;
        // The player part only borrows this pointer, so data must stay alive while the texts are
        // requested.
        player.PlayerData->PlayingData = &data;
        const IFMPlayer* view = player.AsPlayer();
        EXPECT_EQ(view->GetPositionText(), c.longText);
        EXPECT_EQ(view->GetShortPositionText(), c.shortText);
        // The second request is served from the cache and says the same.
        EXPECT_EQ(view->GetPositionText(), c.longText);
    }
    // Without playing data both texts are empty instead of the accessors failing on the null
    // pointer.
    TFMPlayer withoutData;
    EXPECT_EQ(withoutData.AsPlayer()->GetPositionText(), "");
    EXPECT_EQ(withoutData.AsPlayer()->GetShortPositionText(), "");
}

// A null view is how a person says that it lacks a role, so callers have to test the result. The
// combined kind offers both views, the official neither, and a youth player has no player view
// despite the name.
TEST(PlayerView, OnlyPlayersHaveAPlayerView) {
    TFMPlayer player;
    TFMPlayerNonPlayer both;
    TFMNonPlayer staff;
    TFMYouthPlayer youth;
    TFMHumanNonPlayer manager;
    TFMOfficial official;
    EXPECT_NE(player.AsPlayer(), nullptr);
    EXPECT_NE(both.AsPlayer(), nullptr);
    EXPECT_NE(both.AsNonPlayer(), nullptr);
    EXPECT_EQ(staff.AsPlayer(), nullptr);
    EXPECT_NE(staff.AsNonPlayer(), nullptr);
    EXPECT_EQ(youth.AsPlayer(), nullptr);
    EXPECT_EQ(manager.AsPlayer(), nullptr);
    EXPECT_NE(manager.AsNonPlayer(), nullptr);
    EXPECT_EQ(official.AsPlayer(), nullptr);
    EXPECT_EQ(official.AsNonPlayer(), nullptr);
}
