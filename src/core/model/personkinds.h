#pragma once

#include "core/model/nonplayerdata.h"
#include "core/model/person.h"
#include "core/model/playerdata.h"
#include "core/model/playerscoutrating.h"

namespace varrow {

// Record type 1: a member of staff.
class NonPlayer : public Person, public StaffView {
public:
    void loadFromStream(FileStream& stream, int16_t version) override;
    void resolveReferences(const PersonLinkTables& tables) override;
    StaffView* asNonPlayer() override { return this; }
    NonPlayerData* nonPlayerData() const override { return &m_nonPlayerData; }

    mutable NonPlayerData m_nonPlayerData;
};

// Record type 2: a player.
class Player : public Person, public PlayerView {
public:
    void loadFromStream(FileStream& stream, int16_t version) override;
    void resolveReferences(const PersonLinkTables& tables) override;
    PlayerView* asPlayer() override { return this; }
    PlayerData* playerData() const override { return &m_playerData; }
    PlayerScoutRating* scoutRating() const override { return &m_scoutRating; }

    mutable PlayerData m_playerData;
    mutable PlayerScoutRating m_scoutRating;
};

// Record type 3: a player who is also on the staff.
class PlayerNonPlayer : public Person, public PlayerView, public StaffView {
public:
    void loadFromStream(FileStream& stream, int16_t version) override;
    void resolveReferences(const PersonLinkTables& tables) override;
    PlayerView* asPlayer() override { return this; }
    StaffView* asNonPlayer() override { return this; }
    PlayerData* playerData() const override { return &m_playerData; }
    PlayerScoutRating* scoutRating() const override { return &m_scoutRating; }
    NonPlayerData* nonPlayerData() const override { return &m_nonPlayerData; }

    mutable PlayerData m_playerData;
    mutable NonPlayerData m_nonPlayerData;
    mutable PlayerScoutRating m_scoutRating;
};

// Record type 4.
class Official : public Person {
public:
    void loadFromStream(FileStream& stream, int16_t version) override;
};

// Record type 8: a person part alone; not a player.
class YouthPlayer : public Person {};

// Record type 9: the human manager, whose record starts with his saved searches. Final: he is found
// by his exact type.
class HumanNonPlayer final : public NonPlayer {
public:
    void loadFromStream(FileStream& stream, int16_t version) override;
};

// Record types 5, 6 and 7: placeholders that keep only the base pair and take part in no search.
class RetiredPerson : public DatabaseRecord {
public:
    static constexpr bool releasedWithArena = true;
    void loadFromStream(FileStream& stream, int16_t version) override;
};

class VirtualNonPlayer : public DatabaseRecord {
public:
    static constexpr bool releasedWithArena = true;
    void loadFromStream(FileStream& stream, int16_t version) override;
};

class VirtualPlayer : public DatabaseRecord {
public:
    static constexpr bool releasedWithArena = true;
    void loadFromStream(FileStream& stream, int16_t version) override;
};

}  // namespace varrow
