#include "core/model/personcontainer.h"

#include "core/model/personkinds.h"
#include "core/records/corruptdata.h"

namespace varrow {

namespace {

template <class T>
DatabaseRecord* make(RecordArena& arena) {
    return arena.create<T>();
}

struct RecordKind {
    uint8_t type;
    DatabaseRecord* (*create)(RecordArena&);
};

const RecordKind RecordKinds[] = {
    {1, make<NonPlayer>},     {2, make<Player>},        {3, make<PlayerNonPlayer>},
    {4, make<Official>},      {5, make<RetiredPerson>}, {6, make<VirtualNonPlayer>},
    {7, make<VirtualPlayer>}, {8, make<YouthPlayer>},   {9, make<HumanNonPlayer>},
};

}  // namespace

PersonContainer::PersonContainer() : DatabaseTable("Person", "TFMPersonContainer") {}

DatabaseRecord* PersonContainer::createEntity(uint8_t recordType, RecordArena& arena) {
    for (const RecordKind& kind : RecordKinds)
        if (kind.type == recordType) return kind.create(arena);
    raiseUnknownRecordType(kindWord(), recordType);
}

void PersonContainer::clear() {
    DatabaseTable::clear();
    playerList.clear();
}

void PersonContainer::convertIndexes(const PersonLinkTables& tables) {
    convertEach("People", [&](DatabaseRecord& record) {
        auto* person = dynamic_cast<Person*>(&record);
        if (!person) return;
        person->resolveReferences(tables);
        if (PlayerView* player = person->asPlayer()) {
            playerList.add(person);
            player->scoutRating()->calculate(person->personData, player->playerData());
        }
    });
}

}  // namespace varrow
