#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "core/game/savegamedatabase.h"
#include "core/io/filestream.h"
#include "core/model/playerdata.h"
#include "core/model/playingdata.h"
#include "writer/persondatarecords.h"

using namespace varrow;

namespace {

FileStream streamOver(const QByteArray& bytes) {
    return FileStream(std::make_unique<MemorySource>(bytes));
}

struct ScaleCase {
    int8_t stored;
    int16_t ability;
    int8_t expected;
};

}  // namespace

TEST(AttributeScaling, FormulaA) {
    const ScaleCase cases[] = {
        {50, 100, 17}, {10, 100, 12}, {0, 0, 6}, {127, 200, 20}, {-128, 0, 1},
    };
    for (const ScaleCase& c : cases)
        EXPECT_EQ(scaleAttribute(c.stored, c.ability), c.expected) << int(c.stored) << " at " << c.ability;
}

TEST(AttributeScaling, FormulaB) {
    const ScaleCase cases[] = {
        {50, 100, 13}, {0, 0, 7}, {-20, 50, 5}, {127, 200, 20}, {-128, 0, 1},
    };
    for (const ScaleCase& c : cases)
        EXPECT_EQ(scaleOffRoleAttribute(c.stored, c.ability), c.expected)
            << int(c.stored) << " at " << c.ability;
}

// Every attribute stored as 50 with ability 100: formula A gives 17, formula B 13, the old penalty rule
// (100 + 2 × 50) / 10 = 20, and the attributes kept as stored stay 50.
TEST(AttributeScaling, ConvertAttributesTreatsEachByteByItsScale) {
    constexpr int8_t A = 17, B = 13, Kept = 50;
    struct Case {
        const char* name;
        int8_t goalkeeperRating;
        int16_t version;
        int8_t outfield;     // bytes 25 to 32, 34, 35
        int8_t goalkeeping;  // bytes 36 to 41
        int8_t penalties;    // byte 33
    };
    const Case cases[] = {
        {"outfield player, old game", 14, 234, A, B, 20},
        {"goalkeeper, old game", 15, 234, B, A, 20},
        {"outfield player, newer game", 1, 235, A, B, Kept},
        {"goalkeeper, newer game", 20, 244, B, A, Kept},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayingData data;
        data.values.fill(Kept);
        for (int i = 0; i < 25; ++i) data.values[i] = static_cast<int8_t>(i % 20 + 1);
        data.values[0] = c.goalkeeperRating;
        const auto ratings = data.values;

        data.convertAttributes(100, c.version);

        for (int byte = 0; byte < 79; ++byte) {
            int8_t expected = Kept;
            if (byte < 25)
                expected = ratings[byte];
            else if ((byte >= 25 && byte <= 32) || byte == 34 || byte == 35)
                expected = c.outfield;
            else if (byte >= 36 && byte <= 41)
                expected = c.goalkeeping;
            else if ((byte >= 42 && byte <= 48) || byte == 77 || byte == 78)
                expected = A;
            else if (byte == 33)
                expected = c.penalties;
            EXPECT_EQ(data.values[byte], expected) << "byte " << byte;
        }
    }
}

TEST(AttributeScaling, PenaltiesBeforeVersion235) {
    struct Case {
        int8_t stored;
        int16_t ability;
        int16_t version;
        int8_t expected;
    };
    const Case cases[] = {
        {12, 150, 234, 17}, {12, 150, 235, 12},  {12, 150, 203, 17},
        {-100, 0, 234, 1},  {127, 200, 234, 20}, {-100, 0, 235, -100},
    };
    for (const Case& c : cases) {
        PlayingData data;
        data.values[attributeByte(Attribute::Penalties)] = c.stored;
        data.convertAttributes(c.ability, c.version);
        EXPECT_EQ(data.attribute(Attribute::Penalties), c.expected)
            << int(c.stored) << " at " << c.ability << ", version " << c.version;
    }
}

// The conversion reads the version of the game being loaded; a part read on its own, with no game
// loaded, goes by the version it was read with.
TEST(AttributeScaling, ResolvingThePlayerPartConvertsForTheLoadedGame) {
    struct Case {
        const char* name;
        int16_t partVersion;
        int16_t gameVersion;  // 0 until a game is read
        int8_t penalties;
    };
    const Case cases[] = {
        {"game 234 wins over the part's 235", 235, 234, 17},
        {"game 235 wins over the part's 234", 234, 235, 12},
        {"no game read, player part of 234", 234, 0, 17},
        {"no game read, player part of 235", 235, 0, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);

        fmwriter::PlayingDataRecord stored;
        stored.attribute(8) = 12;  // Penalties
        stored.attribute(0) = 50;  // Crossing, formula A for this outfield player
        fmwriter::ByteWriter tableBytes;
        fmwriter::writePlainTable(tableBytes, {stored}, &fmwriter::writePlayingData);
        FileStream tableStream = streamOver(tableBytes.data());
        PlayingDataContainer table;
        table.loadFromStream(tableStream, c.partVersion);

        fmwriter::PlayerPartRecord record;
        record.currentAbility = 150;
        record.playingData = 0;
        fmwriter::ByteWriter out;
        fmwriter::writePlayerPart(out, record, c.partVersion);
        FileStream stream = streamOver(out.data());
        PlayerData part;
        part.loadFromStream(stream, c.partVersion);
        part.resolveReferences(table, c.gameVersion);

        ASSERT_EQ(part.playingData, table.get(0));
        EXPECT_EQ(part.playingData->attribute(Attribute::Penalties), c.penalties);
        EXPECT_EQ(part.playingData->attribute(Attribute::Crossing), scaleAttribute(50, 150));
    }
}

// Two player parts that refer to the same playing data: the first one linked rescales it, the second
// leaves it alone rather than scaling values already scaled.
TEST(AttributeScaling, SharedPlayingDataIsRescaledOnce) {
    fmwriter::PlayingDataRecord stored;
    stored.attribute(0) = 50;  // Crossing
    fmwriter::ByteWriter tableBytes;
    fmwriter::writePlainTable(tableBytes, {stored}, &fmwriter::writePlayingData);
    FileStream tableStream = streamOver(tableBytes.data());
    PlayingDataContainer table;
    table.loadFromStream(tableStream, 240);

    for (int16_t ability : {150, 60}) {
        SCOPED_TRACE(ability);
        fmwriter::PlayerPartRecord record;
        record.currentAbility = ability;
        record.playingData = 0;
        fmwriter::ByteWriter out;
        fmwriter::writePlayerPart(out, record, 240);
        FileStream stream = streamOver(out.data());
        PlayerData part;
        part.loadFromStream(stream, 240);
        part.resolveReferences(table, 0);
        ASSERT_EQ(part.playingData, table.get(0));
        EXPECT_EQ(part.playingData->attribute(Attribute::Crossing), scaleAttribute(50, 150));
    }
}

TEST(PositionGroups, MaximaExamples) {
    PlayingData data;
    data.values.fill(1);
    EXPECT_EQ(data.maxCentral(), 1);
    data.values[10] = 8;   // Left Side
    data.values[16] = 16;  // Midfielder Left
    EXPECT_EQ(data.maxLeftSide(), 16);

    // Signed comparison: -3 is below 5, although its byte 0xFD is above 0x05.
    data.values[2] = -3;  // Defender
    data.values[12] = 5;  // Defender Left
    data.values[13] = -100;
    data.values[14] = -1;
    EXPECT_EQ(data.maxDefender(), 5);
    data.values[12] = -7;
    EXPECT_EQ(data.maxDefender(), -1);
}

// Each group holds exactly its listed bytes: raising one byte to 15 raises the group's maximum to 15
// exactly when the byte belongs to the group.
TEST(PositionGroups, EachGroupCoversExactlyItsPositions) {
    struct Case {
        const char* name;
        int8_t (PlayingData::*max)() const;
        std::vector<int> bytes;
    };
    const Case cases[] = {
        {"MaxDefender", &PlayingData::maxDefender, {2, 12, 13, 14}},
        {"MaxDefensiveMidfielder", &PlayingData::maxDefensiveMidfielder, {3, 15}},
        {"MaxMidfielder", &PlayingData::maxMidfielder, {4, 16, 17, 18}},
        {"MaxAttackingMidfielder", &PlayingData::maxAttackingMidfielder, {5, 19, 20, 21}},
        {"MaxAttacker", &PlayingData::maxAttacker, {6, 22}},
        {"MaxWingBack", &PlayingData::maxWingBack, {7, 23, 24}},
        {"MaxLeftSide", &PlayingData::maxLeftSide, {10, 12, 16, 19, 23}},
        {"MaxRightSide", &PlayingData::maxRightSide, {9, 14, 18, 21, 24}},
        {"MaxCentral", &PlayingData::maxCentral, {11, 13, 15, 17, 20, 22}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int byte = 0; byte < 25; ++byte) {
            PlayingData data;
            data.values.fill(14);
            data.values[byte] = 15;
            const bool member = std::find(c.bytes.begin(), c.bytes.end(), byte) != c.bytes.end();
            const int8_t max = (data.*c.max)();
            EXPECT_EQ(max, member ? 15 : 14) << "byte " << byte;
            EXPECT_EQ(qualifies(max), member) << "byte " << byte;
        }
    }
}
