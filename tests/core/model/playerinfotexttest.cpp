/*
 * Checks the helpers that turn a player's linked records into the texts and rows of an information
 * window. The tests build records in memory with World and addContract, point a Player at them,
 * and compare the returned strings with literal ones. The earlier tests call one helper at a time,
 * while the later ones send a whole player through makePlayerInfo and inspect the groups, overview
 * lines and contract boxes it returns. Numbers and dates are formatted for the default QLocale,
 * which the whole process shares, so the fixture sets it before a test and resets it afterwards.
 */
#include <gtest/gtest.h>

#include <QLocale>
#include <memory>
#include <vector>

#include "core/model/club.h"
#include "core/model/contract.h"
#include "core/model/nation.h"
#include "core/model/persondata.h"
#include "core/model/personkinds.h"
#include "core/model/personname.h"
#include "core/model/playerinfo.h"
#include "core/model/playerinfotext.h"
#include "core/model/playingdata.h"
#include "core/model/team.h"

using namespace varrow;

namespace {

// A few linked records held in memory: the helpers only follow references.
struct World {
    // World owns every record it hands out and the caller gets a bare pointer. Each record sits in
    // its own unique_ptr, so the pointer stays valid when the vector grows and moves its elements.
    // World must outlive the players that point into it.
    PersonName* name(const QString& text) {
        names.push_back(std::make_unique<PersonName>());
        names.back()->name = text;
        return names.back().get();
    }
    // Without a nationality the second text stays null, which is how the tests reach the case
    // where the nation's name is shown instead. The container type has to be set here because
    // addContract copies it from the employer.
    Nation* nation(const QString& name, const QString& nationality = QString()) {
        nations.push_back(std::make_unique<Nation>());
        nations.back()->name = name;
        nations.back()->nationalityName = nationality;
        nations.back()->teamContainerType = TeamContainerNation;
        return nations.back().get();
    }
    Club* club(const QString& name) {
        clubs.push_back(std::make_unique<Club>());
        clubs.back()->name = name;
        clubs.back()->teamContainerType = TeamContainerClub;
        return clubs.back().get();
    }
    // The team type picks the suffix after the club's name: type 1 is what gives "Harbour Town
    // Reserves" in the captions below.
    Team* team(TeamOwner* owner, int8_t teamType = 0) {
        teams.push_back(std::make_unique<Team>());
        teams.back()->owner = owner;
        teams.back()->teamType = teamType;
        return teams.back().get();
    }
    std::vector<std::unique_ptr<PersonName>> names;
    std::vector<std::unique_ptr<Nation>> nations;
    std::vector<std::unique_ptr<Club>> clubs;
    std::vector<std::unique_ptr<Team>> teams;
};

// Adds a contract of the given kind and returns a pointer for further changes. The person owns the
// contract, so the pointer is good only while the person keeps it. The employer must not be null,
// since its container type is copied. The end date is preset, so a test that wants an open-ended
// contract has to overwrite it.
template <class Contract>
Contract* addContract(Person& person, TeamOwner* employer) {
    auto contract = std::make_unique<Contract>();
    // The pointer is taken before the move, because the unique_ptr is empty once the contract has
    // been handed over.
    Contract* raw = contract.get();
    raw->employer = employer;
    raw->teamContainerType = employer->teamContainerType;
    raw->expiryDate = GameDate{100, 2008};
    person.contracts.add(std::move(contract));
    return raw;
}

// Game date day 99 of 2005: someone born on day 100 of 1980 is 24.
const GameDate gameDate{99, 2005};
// Gives a birthday one day after gameDate, so the year needs one more subtracted: age 24 gives
// 2005 - 24 - 1 = 1980, and the 25 years between count as 24 because day 100 is not reached on day
// 99. It holds for this game date only.
GameDate bornAged(int age) {
    return GameDate{100, static_cast<uint16_t>(2005 - age - 1)};
}

// Returns the first row with the caption, or nullptr when there is none. The pointer leads into
// the group, so the PlayerInfo must stay alive while it is used.
const InfoRow* findRow(const InfoGroup& group, const QString& caption) {
    for (const InfoRow& row : group.rows)
        if (row.caption == caption) return &row;
    return nullptr;
}

// Collects copies of all lines with the caption in their original order, since one caption can
// occur several times, as "Availability" does for a player listed in two ways.
std::vector<InfoLine> linesOf(const std::vector<InfoLine>& lines, const QString& caption) {
    std::vector<InfoLine> found;
    for (const InfoLine& line : lines)
        if (line.caption == caption) found.push_back(line);
    return found;
}

// Fixes the default locale to British English so that the literal "£1,250,000" and "73.46 %" match
// on any machine. The reset in TearDown also undoes a change made inside a test, so a later test
// does not inherit German number formats.
class PlayerInfoText : public ::testing::Test {
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom)); }
    void TearDown() override { QLocale::setDefault(QLocale::system()); }
};

}  // namespace

// The cases pin the limits at 14 and 8. With left at 14 or more, right decides: 14 gives "Either",
// 13 and 8 give "Left", 7 gives "Left Only". With left below 14 the answer depends on left alone,
// which is why 13/1 is "Right" and 1/1 is "Right Only" although the right foot is weak too.
TEST_F(PlayerInfoText, PreferredFoot) {
    struct Case {
        int8_t left, right;
        const char* text;
    } cases[] = {
        {14, 14, "Either"}, {14, 13, "Left"}, {14, 8, "Left"},  {14, 7, "Left Only"},  {20, 1, "Left Only"},
        {13, 20, "Right"},  {13, 1, "Right"}, {8, 20, "Right"}, {7, 20, "Right Only"}, {1, 1, "Right Only"},
    };
    for (const Case& c : cases) {
        // An int8_t is a character type and would be printed as a character, so both values are
        // widened to show as numbers in a failure message.
        SCOPED_TRACE(testing::Message() << int(c.left) << "/" << int(c.right));
        EXPECT_EQ(preferredFootText(c.left, c.right), c.text);
    }
}

// The text begins with its own space so that it can be put straight after a nationality. Each noun
// takes its plural by its own number, as in "2 caps/1 goal", and the goals part is dropped at 0.
// The 255 case makes sure that the largest byte value is not read as negative.
TEST_F(PlayerInfoText, CapsAndGoalsBracket) {
    struct Case {
        uint8_t caps, goals;
        const char* text;
    } cases[] = {
        {0, 0, ""},
        {1, 0, " (1 cap)"},
        {2, 1, " (2 caps/1 goal)"},
        {12, 3, " (12 caps/3 goals)"},
        {0, 5, ""},  // goals without caps show nothing
        {255, 255, " (255 caps/255 goals)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.caps) << "/" << int(c.goals));
        EXPECT_EQ(capsText(c.caps, c.goals), c.text);
    }
}

// The status is a set of bits, and each bit that has a text adds a line. The values 0, 4 and 32
// give "Unknown" only when they are the whole status: 4|32 = 36 gives no line at all, and 1|4 = 5
// gives just the line of bit 1.
TEST_F(PlayerInfoText, AvailabilityFromTransferStatus) {
    using Lines = std::vector<QString>;
    struct Case {
        const char* name;
        bool hasContract;
        uint8_t status;
        Lines values;
    } cases[] = {
        {"no club contract", false, 0, {"Unknown"}},
        {"0", true, 0, {"Unknown"}},
        {"4", true, 4, {"Unknown"}},
        {"32", true, 32, {"Unknown"}},
        {"1+2", true, 1 | 2, {"Transfer Listed By Club", "Listed For Loan"}},
        {"64", true, 64, {"Unavailable For Loan"}},
        {"8+16", true, 8 | 16, {"Transfer Listed By Request", "Unavailable For Transfer"}},
        {"4+32 has no line", true, 4 | 32, {}},
        {"1+4", true, 1 | 4, {"Transfer Listed By Club"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FullContract contract;
        contract.transferStatus = c.status;
        // A null contract stands for a player without a club contract, and the helper must answer
        // it with one "Unknown" line rather than an empty list.
        const std::vector<InfoLine> lines = availabilityLines(c.hasContract ? &contract : nullptr);
        Lines values;
        for (const InfoLine& line : lines) {
            EXPECT_EQ(line.caption, "Availability");
            EXPECT_FALSE(line.highlighted);
            values.push_back(line.value);
        }
        // Comparing the whole list checks the number and order of the lines as well as their
        // texts.
        EXPECT_EQ(values, c.values);
    }
}

// For a full contract the age is looked at first: at 16 it is a youth contract whatever the hours
// or end date say. From 17 on, the full-time flag and a missing end date form the text together.
// Loans and trials ignore the age, so the 16-year-old on loan still gets "Loan Contract".
TEST_F(PlayerInfoText, ContractType) {
    // Day 1 of 1900 is the date that stands for no end date.
    const GameDate unset{1, 1900};
    struct Case {
        const char* name;
        int kind;  // 0 full, 1 loan, 2 trial
        uint8_t fullTime;
        GameDate expiry;
        int age;
        const char* text;
    } cases[] = {
        {"16-year-old", 0, 1, {100, 2008}, 16, "Youth Contract"},
        {"16, month to month", 0, 0, unset, 16, "Youth Contract"},
        {"17 full time", 0, 1, {100, 2008}, 17, "Full Time Contract"},
        {"17 part time", 0, 0, {100, 2008}, 17, "Part Time Contract"},
        {"full time, no end", 0, 1, unset, 25, "Full Time Month To Month Contract"},
        {"part time, no end", 0, 0, unset, 25, "Part Time Month To Month Contract"},
        {"loan", 1, 0, {100, 2008}, 16, "Loan Contract"},
        {"trial", 2, 0, unset, 30, "Trial Contract"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<Contract> contract;
        if (c.kind == 0) {
            // The flag is set through the derived pointer before the move, because the variable
            // that receives the contract is a pointer to the base class. The helper therefore has
            // to find out the kind of contract from the object itself.
            auto full = std::make_unique<FullContract>();
            full->fullTime = c.fullTime;
            contract = std::move(full);
        } else if (c.kind == 1) {
            contract = std::make_unique<LoanContract>();
        } else {
            contract = std::make_unique<TrialContract>();
        }
        contract->expiryDate = c.expiry;
        EXPECT_EQ(contractTypeText(*contract, c.age), c.text);
    }
}

// The three texts use the same names differently: the caption shows first, common and second name
// together, while the club line shows the common name alone when there is one. The nationality
// line prefers the nationality name to the nation's name.
TEST_F(PlayerInfoText, CaptionAndHeaderLines) {
    World w;
    Club* club = w.club("Harbour Town");
    Team* reserves = w.team(club, 1);
    Nation* portugal = w.nation("Portugal", "Portuguese");

    Player p;
    p.firstName = w.name("Aldo");
    p.commonName = w.name("Lolo");
    p.secondName = w.name("Vantes");
    p.team = reserves;
    p.nation = portugal;
    p.caps = 12;
    p.internationalGoals = 1;
    // The squad number is read from the contract with the club, not from the player, so without
    // this line the club line would have no "7." in front.
    addContract<FullContract>(p, club)->squadNumber = 7;
    EXPECT_EQ(playerCaption(p), "Aldo 'Lolo' Vantes (Harbour Town Reserves)");
    EXPECT_EQ(nameClubLine(p), "7. Lolo (Harbour Town Reserves)");
    EXPECT_EQ(positionAgeLine(p, "Attacking Midfielder (Centre)", 24),
              "Attacking Midfielder (Centre), Portuguese (12 caps/1 goal), Age 24");

    // Missing parts are left out; a squad number of 0 or one read as negative shows no number.
    struct Case {
        const char* name;
        bool first, common, second, team, nation;
        int8_t squadNumber;
        const char* caption;
        const char* nameClub;
        const char* positionAge;
    } cases[] = {
        {"no common name", true, false, true, true, true, 0, "Aldo Vantes (Harbour Town Reserves)",
         "Aldo Vantes (Harbour Town Reserves)", "Midfielder, Portugal, Age 30"},
        {"free agent", true, true, true, false, true, 9, "Aldo 'Lolo' Vantes", "Lolo",
         "Midfielder, Portugal, Age 30"},
        {"negative number", false, false, true, true, false, -100, "Vantes (Harbour Town Reserves)",
         "Vantes (Harbour Town Reserves)", "Midfielder, Age 30"},
        {"no names", false, false, false, true, true, 23, "(Harbour Town Reserves)",
         "23.  (Harbour Town Reserves)", "Midfielder, Portugal, Age 30"},
    };
    // In the "no names" case the club line has two spaces after "23.": one follows the number and
    // one precedes the bracket, with the empty name between them. The caption for the same player
    // starts directly with the bracket.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Player q;
        if (c.first) q.firstName = w.name("Aldo");
        if (c.common) q.commonName = w.name("Lolo");
        if (c.second) q.secondName = w.name("Vantes");
        if (c.team) q.team = reserves;
        if (c.nation) q.nation = w.nation("Portugal");  // no nationality name: the name stands in
        // Goals without caps must not produce a bracket, so none of the expected position lines
        // below has one.
        q.internationalGoals = 4;
        // The contract is added even for the free agent. His number 9 is still missing from the
        // expected "Lolo", which shows that the number appears only together with a team.
        addContract<FullContract>(q, club)->squadNumber = c.squadNumber;
        EXPECT_EQ(playerCaption(q), c.caption);
        EXPECT_EQ(nameClubLine(q), c.nameClub);
        EXPECT_EQ(positionAgeLine(q, "Midfielder", 30), c.positionAge);
    }
}

// The loan line needs both a full contract and a loan, and it names the employer of the full
// contract, here Castor Vale, not the borrowing club. The protection line needs a full contract
// and warns at age 16, or at 17 when that contract has no end date. The 22-year-old on loan gets
// no warning.
TEST_F(PlayerInfoText, LoanAndProtectionLines) {
    World w;
    Club* parent = w.club("Castor Vale");
    Club* borrower = w.club("Harbour Town");
    struct Case {
        const char* name;
        int age;
        bool full, loan, unsetExpiry;
        const char* loanText;
        const char* protection;
    } cases[] = {
        {"16 with a full contract", 16, true, false, false, "", "Contract is not protected"},
        {"17 with an end date", 17, true, false, false, "", ""},
        {"17 without an end date", 17, true, false, true, "", "Contract is not protected"},
        {"on loan", 22, true, true, false, "On loan from Castor Vale", ""},
        {"loan without a club contract", 16, false, true, false, "", ""},
        {"no contract", 15, false, false, false, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Player p;
        // Replaces the end date preset by addContract, either with the one that means no end or
        // with a real date in 2009.
        if (c.full)
            addContract<FullContract>(p, parent)->expiryDate =
                c.unsetExpiry ? GameDate{1, 1900} : GameDate{5, 2009};
        if (c.loan) {
            addContract<LoanContract>(p, borrower);
            // A player on loan belongs to a team of the borrower even though his full contract is
            // with the parent club.
            p.team = w.team(borrower);
        } else if (c.full) {
            p.team = w.team(parent);
        }
        EXPECT_EQ(loanLine(p), c.loanText);
        EXPECT_EQ(protectionLine(p, c.age), c.protection);
    }
}

// The helpers ask for the default locale on each call, so switching it in the middle of the test
// changes the separators at once. Percentages are rounded to two decimals, 73.456 to 73.46, and
// whole numbers keep both zeros.
TEST_F(PlayerInfoText, MoneyDatesAndPercentInTheUsersLocale) {
    EXPECT_EQ(formatPounds(1250000), QStringLiteral("£1,250,000"));
    EXPECT_EQ(formatWeeklyWage(4500), QStringLiteral("£4,500 per week"));
    EXPECT_EQ(formatPercent(73.456), "73.46 %");
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(formatPounds(1250000), QStringLiteral("£1.250.000"));
    EXPECT_EQ(formatPercent(0), "0,00 %");
    EXPECT_EQ(formatPercent(100), "100,00 %");
}

TEST_F(PlayerInfoText, AttributeBands) {
    // Each band covers five values of the 1 to 20 scale, and the cases take both ends of each band
    // so that a limit moved by one is noticed.
    const std::pair<int, AttributeBand> cases[] = {
        {1, AttributeBand::Poor},       {5, AttributeBand::Poor},       {6, AttributeBand::Fair},
        {10, AttributeBand::Fair},      {11, AttributeBand::Good},      {15, AttributeBand::Good},
        {16, AttributeBand::Excellent}, {20, AttributeBand::Excellent},
    };
    for (const auto& [value, band] : cases) EXPECT_EQ(attributeBand(value), band) << value;

    // A reversed attribute reads from the other end: 18 in Controversy is as bad as 3 elsewhere.
    const std::pair<int, AttributeBand> reversed[] = {
        {18, AttributeBand::Poor}, {16, AttributeBand::Poor},     {15, AttributeBand::Fair},
        {10, AttributeBand::Good}, {5, AttributeBand::Excellent}, {1, AttributeBand::Excellent},
    };
    // The reversed cases agree with looking up 21 - value in the normal bands: 16 becomes 5 and is
    // Poor, 15 becomes 6 and is Fair, 10 becomes 11 and is Good, 5 becomes 16 and is Excellent.
    for (const auto& [value, band] : reversed) EXPECT_EQ(attributeBand(value, true), band) << value;
}

// The whole content of the window for one player, read from linked records.
class PlayerInfoContent : public PlayerInfoText {
protected:
    void SetUp() override {
        // This override replaces the base version, so the base has to be called explicitly or the
        // locale would not be set.
        PlayerInfoText::SetUp();
        playing.values.fill(10);
        // Gives each personal value its own number, index plus one. A row that reads the wrong
        // index then shows a wrong number, whereas equal values would hide the mistake.
        for (size_t i = 0; i < personData.values.size(); ++i)
            personData.values[i] = static_cast<int8_t>(i + 1);
        player.m_playerData.playingData = &playing;
        player.m_playerData.value = 1250000;
        player.m_playerData.saleValue = 2000;
        player.m_playerData.currentAbility = 150;
        player.m_playerData.worldReputation = 7123;
        player.personData = &personData;
        // The rating is calculated from the records as they stand here, so it comes after the
        // values are filled in and linked. Tests that change a rating later do not calculate it
        // again.
        player.m_scoutRating.calculate(&personData, &player.m_playerData);
        player.dateOfBirth = bornAged(24);
    }
    // Members are destroyed in reverse order, so the player goes first and the records it points
    // to outlive it. Keep the player declared last.
    World w;
    PlayingData playing;
    PersonData personData;
    Player player;
};

TEST_F(PlayerInfoContent, GroupsTakeTheirValuesFromTheRecords) {
    // The changes go into the record the player already points to, so nothing has to be linked
    // again. They must come before makePlayerInfo, whose result holds finished texts.
    // DefenderRight gets 16 while Defender stays at 10, which separates the group that shows the
    // largest rating from the one that shows the rating of that exact name.
    playing.values[attributeByte(Attribute::Penalties)] = 17;
    playing.values[attributeByte(Attribute::LeftFoot)] = 14;
    playing.values[attributeByte(Attribute::RightFoot)] = 7;
    playing.values[static_cast<size_t>(PitchPosition::DefenderRight)] = 16;
    playing.values[static_cast<size_t>(PitchPosition::WingBackRight)] = 3;
    const PlayerInfo info = makePlayerInfo(player, gameDate);

    struct Case {
        InfoGroupId group;
        const char* caption;
        const char* value;
    } cases[] = {
        {InfoGroupId::Technical, "Penalty Taking", "17"},
        {InfoGroupId::Physical, "Preferred Foot", "Left Only"},
        {InfoGroupId::HiddenAttributes, "Left Foot", "14"},
        {InfoGroupId::Positions, "Defender", "16"},     // the group's largest rating
        {InfoGroupId::OldPositions, "Defender", "10"},  // the rating of that name
        {InfoGroupId::NewPositions, "Defender Right", "16"},
        {InfoGroupId::NewPositions, "Wing Back Right", "3"},
        {InfoGroupId::PersonData, "Controversy", "8"},  // stored last, listed third
        {InfoGroupId::PersonData, "Loyality", "3"},
        {InfoGroupId::Ability, "Current Ability", "150"},
        {InfoGroupId::Reputation, "World Reputation", "7123"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        const InfoRow* row = findRow(info.group(c.group), c.caption);
        // Stops the test here if the row is missing, since the next line dereferences the pointer.
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->value, c.value);
    }

    // The sizes count the empty gap rows too: rows 7 and 10 of the 14 in Positions are gaps.
    const std::pair<InfoGroupId, size_t> sizes[] = {
        {InfoGroupId::Technical, 14},    {InfoGroupId::Mental, 14},          {InfoGroupId::Physical, 9},
        {InfoGroupId::Goalkeeping, 11},  {InfoGroupId::HiddenAttributes, 7}, {InfoGroupId::Positions, 14},
        {InfoGroupId::OldPositions, 14}, {InfoGroupId::NewPositions, 13},    {InfoGroupId::Ability, 2},
        {InfoGroupId::Reputation, 3},    {InfoGroupId::ScoutRating, 7},      {InfoGroupId::PersonData, 8},
    };
    for (const auto& [id, size] : sizes)
        EXPECT_EQ(info.group(id).rows.size(), size) << info.group(id).title.toStdString();
    EXPECT_TRUE(info.group(InfoGroupId::Positions).rows[7].isGap());
    EXPECT_TRUE(info.group(InfoGroupId::Positions).rows[10].isGap());
    const InfoRow& defender = info.group(InfoGroupId::ScoutRating).rows[1];
    EXPECT_EQ(defender.caption, "Defender");
    // Compares with the stored rating instead of a literal number, so the test checks which value
    // the row shows and does not depend on the rating formula.
    EXPECT_EQ(defender.value, formatPercent(player.m_scoutRating.dRating));
    // Exactly the attributes where a high value is bad are reversed; a keeper's style is not a fault.
    const std::pair<InfoGroupId, const char*> reversed[] = {
        {InfoGroupId::HiddenAttributes, "Dirtiness"},
        {InfoGroupId::HiddenAttributes, "Injury Proneness"},
        {InfoGroupId::PersonData, "Controversy"},
    };
    // Counting over all groups and then finding the three named rows proves together that no other
    // row is reversed. A newly reversed attribute makes the count fail until it is added to the
    // list.
    int reversedRows = 0;
    for (const InfoGroup& group : info.groups)
        for (const InfoRow& row : group.rows) reversedRows += row.reversed;
    EXPECT_EQ(reversedRows, 3);
    for (const auto& [id, caption] : reversed)
        EXPECT_TRUE(findRow(info.group(id), caption)->reversed) << caption;
    EXPECT_FALSE(findRow(info.group(InfoGroupId::Goalkeeping), "Eccentricity")->reversed);
}

TEST_F(PlayerInfoContent, GoalkeeperLayoutFromRating15) {
    for (const auto& [rating, goalkeeper] : {std::pair{14, false}, {15, true}, {20, true}}) {
        // Index 0 of the ratings alone decides the layout, and the change lies between 14 and 15.
        // The info is built again for each rating because an existing one does not follow the
        // record.
        playing.values[0] = static_cast<int8_t>(rating);
        EXPECT_EQ(makePlayerInfo(player, gameDate).goalkeeperLayout, goalkeeper) << rating;
    }
}

TEST_F(PlayerInfoContent, Overview) {
    player.firstName = w.name("Aldo");
    player.secondName = w.name("Vantes");
    player.otherNations.add(w.nation("Brazil", "Brazilian"));
    // An empty entry among the other nations must be skipped without leaving a line.
    player.otherNations.add(nullptr);
    player.otherNations.add(w.nation("Pelavia"));
    PlayerInfo info = makePlayerInfo(player, gameDate);
    // Day 100 of the leap year 1980 appears as 10 April, so days count from 0: January to March
    // take 31 + 29 + 31 = 91 days, which makes day 91 the first of April and day 100 the tenth.
    // Pelavia has no nationality name and is listed under its own name.
    const std::vector<InfoLine> expected{
        {"Date Of Birth", "10.04.1980"},          {"Value", QStringLiteral("£1,250,000")},
        {"Sale Value", QStringLiteral("£2,000")}, {"Availability", "Unknown"},  // no club contract
        {"Other Nationalities", "Brazilian"},     {"Other Nationalities", "Pelavia"},
    };
    EXPECT_EQ(info.overview, expected);

    // The full name only when a common name stands in for it in the header.
    player.commonName = w.name("Lolo");
    Club* club = w.club("Harbour Town");
    addContract<FullContract>(player, club)->transferStatus = 1 | 2;
    // The info has to be built again to pick up the common name and the contract.
    info = makePlayerInfo(player, gameDate);
    ASSERT_GE(info.overview.size(), 6u);
    EXPECT_EQ(info.overview[0], (InfoLine{"Full Name", "Aldo Vantes"}));
    EXPECT_EQ(linesOf(info.overview, "Availability"),
              (std::vector<InfoLine>{{"Availability", "Transfer Listed By Club"},
                                     {"Availability", "Listed For Loan"}}));
}

TEST_F(PlayerInfoContent, ContractBoxes) {
    Club* parent = w.club("Castor Vale");
    Club* borrower = w.club("Harbour Town");
    Nation* nation = w.nation("Norlund");
    // The player's team belongs to the borrower, and together with the full contract at the parent
    // club this makes him a player on loan.
    player.team = w.team(borrower);

    auto* full = addContract<FullContract>(player, parent);
    full->fullTime = 1;
    full->wage = 4500;
    full->squadStatus = 0;
    // Fee clauses of the same kind do not add up: 100 followed by 500 shows as £500. An active
    // clause is shown under the same name as an inactive one but highlighted, as the relegation
    // fee is below.
    full->clauses.add({ClauseMinimumFee, 100});
    full->clauses.add({ClauseMinimumFee, 500});  // the last one counts
    full->clauses.add({ClauseRelegationFeeActive, 400});
    full->clauses.add({ClauseNonPromotionFee, 300});
    addContract<FullContract>(player, nation);  // a nation's contract gets no box
    auto* loan = addContract<LoanContract>(player, borrower);
    loan->wage = 1000;
    loan->expiryDate = GameDate{1, 1900};

    const PlayerInfo info = makePlayerInfo(player, gameDate);
    EXPECT_EQ(info.loanLine, "On loan from Castor Vale");
    // Three contracts were added but the nation's one is left out, so the loan, added third, is
    // the second box.
    ASSERT_EQ(info.contracts.size(), 2u);
    EXPECT_EQ(info.contracts[0].employer, "Castor Vale");
    const std::vector<InfoLine> fullLines{
        {"Type", "Full Time Contract"},
        {"Wages", QStringLiteral("£4,500 per week")},
        {"Expires", "10.04.2008"},
        {"Squad Status", squadStatusDescriptionOf(0)},
        {"Clauses", QStringLiteral("Minimum Fee £500")},
        {"Clauses", QStringLiteral("Relegation Fee £400"), true},
        {"Clauses", QStringLiteral("Non Promotion Fee £300"), false},
    };
    EXPECT_EQ(info.contracts[0].lines, fullLines);
    EXPECT_EQ(info.contracts[1].employer, "Harbour Town");
    // The unset end date shows as "N/A". The squad status of the loan was not set by the test, and
    // the text expected for it is the one for -1.
    const std::vector<InfoLine> loanLines{
        {"Type", "Loan Contract"},
        {"Wages", QStringLiteral("£1,000 per week")},
        {"Expires", "N/A"},
        {"Squad Status", squadStatusDescriptionOf(-1)},
    };
    EXPECT_EQ(info.contracts[1].lines, loanLines);
}

// The clauses must be read from the contract of each box. Taking them from the player's club
// contract as a whole would repeat the same fee in both boxes.
TEST_F(PlayerInfoContent, EachFullContractListsItsOwnClauses) {
    Club* first = w.club("Castor Vale");
    Club* second = w.club("Harbour Town");
    addContract<FullContract>(player, first)->clauses.add({ClauseNonPromotionFeeActive, 900});
    addContract<FullContract>(player, second);
    const PlayerInfo info = makePlayerInfo(player, gameDate);
    ASSERT_EQ(info.contracts.size(), 2u);
    EXPECT_EQ(linesOf(info.contracts[0].lines, "Clauses"),
              (std::vector<InfoLine>{{"Clauses", QStringLiteral("Non Promotion Fee £900"), true}}));
    EXPECT_TRUE(linesOf(info.contracts[1].lines, "Clauses").empty());
}

// Missing records must leave the rows in place with empty values, so that the window keeps its
// shape. The current ability is "0" here because it is stored in the player itself and not in a
// linked record.
TEST(PlayerInfoMissingRecords, EmptyValuesInsteadOfErrors) {
    Player player;
    player.m_playerData.playingData = nullptr;
    const PlayerInfo info = makePlayerInfo(player, gameDate);
    EXPECT_EQ(findRow(info.group(InfoGroupId::Technical), "Corners")->value, "");
    EXPECT_EQ(findRow(info.group(InfoGroupId::Physical), "Preferred Foot")->value, "");
    EXPECT_EQ(findRow(info.group(InfoGroupId::PersonData), "Ambition")->value, "");
    EXPECT_EQ(findRow(info.group(InfoGroupId::Ability), "Current Ability")->value, "0");
    EXPECT_FALSE(info.goalkeeperLayout);
    EXPECT_TRUE(info.contracts.empty());

    // A youth player has no player data of his own, so the ability is empty and not "0". The seven
    // scout rating rows are still there.
    YouthPlayer notAPlayer;
    const PlayerInfo none = makePlayerInfo(notAPlayer, gameDate);
    EXPECT_EQ(findRow(none.group(InfoGroupId::Ability), "Current Ability")->value, "");
    EXPECT_EQ(none.group(InfoGroupId::ScoutRating).rows.size(), 7u);
    EXPECT_EQ(none.group(InfoGroupId::ScoutRating).rows[0].value, "");
}
