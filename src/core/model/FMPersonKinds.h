#pragma once

#include <memory>

#include "model/FMNonPlayerData.h"
#include "model/FMPerson.h"
#include "model/FMPlayerData.h"
#include "model/FMPlayerScoutRating.h"

namespace varrow {

// Record type 1: a member of staff.
class TFMNonPlayer : public TFMPerson, public IFMNonPlayer {
public:
    void LoadFromStream(TFMFileStream& stream, int16_t version) override;
    void ResolveReferences(const TFMPersonLinkTables& tables) override;
    IFMNonPlayer* AsNonPlayer() override { return this; }
    TFMNonPlayerData* GetNonPlayerData() const override { return NonPlayerData.get(); }

    std::unique_ptr<TFMNonPlayerData> NonPlayerData = std::make_unique<TFMNonPlayerData>();
};

// Record type 2: a player.
class TFMPlayer : public TFMPerson, public IFMPlayer {
public:
    void LoadFromStream(TFMFileStream& stream, int16_t version) override;
    void ResolveReferences(const TFMPersonLinkTables& tables) override;
    IFMPlayer* AsPlayer() override { return this; }
    TFMPlayerData* GetPlayerData() const override { return PlayerData.get(); }
    TFMPlayerScoutRating* GetScoutRating() const override { return ScoutRating.get(); }

    std::unique_ptr<TFMPlayerData> PlayerData = std::make_unique<TFMPlayerData>();
    std::unique_ptr<TFMPlayerScoutRating> ScoutRating = std::make_unique<TFMPlayerScoutRating>();
};

// Record type 3: a player who is also on the staff.
class TFMPlayerNonPlayer : public TFMPerson, public IFMPlayer, public IFMNonPlayer {
public:
    void LoadFromStream(TFMFileStream& stream, int16_t version) override;
    void ResolveReferences(const TFMPersonLinkTables& tables) override;
    IFMPlayer* AsPlayer() override { return this; }
    IFMNonPlayer* AsNonPlayer() override { return this; }
    TFMPlayerData* GetPlayerData() const override { return PlayerData.get(); }
    TFMPlayerScoutRating* GetScoutRating() const override { return ScoutRating.get(); }
    TFMNonPlayerData* GetNonPlayerData() const override { return NonPlayerData.get(); }

    std::unique_ptr<TFMPlayerData> PlayerData = std::make_unique<TFMPlayerData>();
    std::unique_ptr<TFMNonPlayerData> NonPlayerData = std::make_unique<TFMNonPlayerData>();
    std::unique_ptr<TFMPlayerScoutRating> ScoutRating = std::make_unique<TFMPlayerScoutRating>();
};

// Record type 4.
class TFMOfficial : public TFMPerson {
public:
    void LoadFromStream(TFMFileStream& stream, int16_t version) override;
};

// Record type 8: a person part alone; not a player.
class TFMYouthPlayer : public TFMPerson {};

// Record type 9: the human manager, whose record starts with his saved searches.
class TFMHumanNonPlayer : public TFMNonPlayer {
public:
    void LoadFromStream(TFMFileStream& stream, int16_t version) override;
};

// Record types 5, 6 and 7: placeholders that keep only the base pair and take part in no search.
class TFMRetiredPerson : public TFMDatabaseEntity {
public:
    void LoadFromStream(TFMFileStream& stream, int16_t version) override;
};

class TFMVirtualNonPlayer : public TFMDatabaseEntity {
public:
    void LoadFromStream(TFMFileStream& stream, int16_t version) override;
};

class TFMVirtualPlayer : public TFMDatabaseEntity {
public:
    void LoadFromStream(TFMFileStream& stream, int16_t version) override;
};

}  // namespace varrow
