/*
 * Turns each stored record type byte into an object of the matching class, then links the loaded
 * people and rates the players among them. Creation goes through one lookup table, so a new kind
 * needs just a row there. Linking runs after loading, when the other tables can be looked up by
 * index.
 */
#include "model/FMPersonContainer.h"

#include "database/CorruptData.h"
#include "model/FMPersonKinds.h"

namespace varrow {

namespace {

template <class T>
std::unique_ptr<TFMDatabaseEntity> Make() {
    return std::make_unique<T>();
}

struct RecordKind {
    uint8_t type;
    std::unique_ptr<TFMDatabaseEntity> (*create)();
};

const RecordKind RecordKinds[] = {
    {1, Make<TFMNonPlayer>},
    {2, Make<TFMPlayer>},
    {3, Make<TFMPlayerNonPlayer>},
    {4, Make<TFMOfficial>},
    {5, Make<TFMRetiredPerson>},
    {6, Make<TFMVirtualNonPlayer>},
    {7, Make<TFMVirtualPlayer>},
    {8, Make<TFMYouthPlayer>},
    {9, Make<TFMHumanNonPlayer>},
};

}  // namespace

TFMPersonContainer::TFMPersonContainer() : TFMDatabaseContainer("Person", "TFMPersonContainer") {}

std::unique_ptr<TFMDatabaseEntity> TFMPersonContainer::CreateEntity(uint8_t recordType) {
    for (const RecordKind& kind : RecordKinds)
        if (kind.type == recordType) return kind.create();
    // Reached when no row matches, for instance for type 0 or 10.
    RaiseUnknownRecordType(KindWord(), recordType);
}

void TFMPersonContainer::Clear() {
    TFMDatabaseContainer::Clear();
    // The list points at the table's records, so it has to be emptied along with them.
    PlayerList.Clear();
}

void TFMPersonContainer::ConvertIndexes(const TFMPersonLinkTables& tables) {
    ConvertEach("People", [&](TFMDatabaseEntity& record) {
        // Types 5, 6 and 7 are not derived from TFMPerson; the cast gives null and they are passed
        // over.
        auto* person = dynamic_cast<TFMPerson*>(&record);
        if (!person) return;
        person->ResolveReferences(tables);
        if (IFMPlayer* player = person->AsPlayer()) {
            PlayerList.Add(person);
            player->GetScoutRating()->Calculate(person->PersonData, player->GetPlayerData());
        }
    });
}

}  // namespace varrow
