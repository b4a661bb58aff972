#include "core/model/personcontainer.h"

#include <thread>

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
constexpr uint8_t HumanManagerType = 9;

}  // namespace

PersonContainer::PersonContainer() : DatabaseTable("Person", "TFMPersonContainer") {}

DatabaseRecord* PersonContainer::createEntity(uint8_t recordType, RecordArena& arena) {
    for (const RecordKind& kind : RecordKinds) {
        if (kind.type != recordType) continue;
        // The record about to be made takes the next position; records handed on keep none.
        if (recordType == HumanManagerType && !passThrough) m_humanManagerPositions.push_back(count());
        return kind.create(arena);
    }
    raiseUnknownRecordType(kindWord(), recordType);
}

void PersonContainer::clear() {
    DatabaseTable::clear();
    playerList.clear();
    m_namesLinked = false;
    m_humanManagerPositions.clear();
}

void PersonContainer::linkNames(const NameContainer& firstNames, const NameContainer& secondNames,
                                const NameContainer& commonNames) {
    for (int32_t i = 0; i < count(); ++i)
        if (auto* person = dynamic_cast<Person*>(byIndex(i)))
            person->linkNames(firstNames, secondNames, commonNames);
    m_namesLinked = true;
}

std::vector<QString> PersonContainer::playerListNames() const {
    std::vector<QString> names;
    for (int32_t i = 0; i < count(); ++i)
        if (auto* person = dynamic_cast<Person*>(byIndex(i)); person && person->asPlayer())
            names.push_back(person->listName());
    return names;
}

void PersonContainer::convertIndexes(const PersonLinkTables& tables) {
    PersonLinkTables links = tables;
    links.namesLinked = links.namesLinked || m_namesLinked;
    convertEach("People", [&](DatabaseRecord& record) {
        auto* person = dynamic_cast<Person*>(&record);
        if (!person) return;
        person->resolveReferences(links);
        if (person->asPlayer()) {
            person->playerIndex = playerList.count();
            playerList.add(person);
        }
    });
    // A player's attributes are rescaled once, by whoever links the playing data first, and nothing
    // linked after him changes them again: rated after the whole pass, each player sees what he would
    // have seen right after his own linking. Each rating writes only its own record, so the two halves
    // of the list are rated side by side.
    const auto rate = [this](int32_t begin, int32_t end) {
        for (int32_t i = begin; i < end; ++i) {
            Person* person = playerList.get(i);
            PlayerView* player = person->asPlayer();
            player->scoutRating()->calculate(person->personData, player->playerData());
        }
    };
    const int32_t count = playerList.count();
    const int32_t middle = count / 2;
    std::jthread second(rate, middle, count);
    rate(0, middle);
}

}  // namespace varrow
