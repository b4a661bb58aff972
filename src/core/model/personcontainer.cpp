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
    // A player: one with a player view, who goes into the player list.
    bool player;
};

// clang-format off
const RecordKind RecordKinds[] = {
    {1, make<NonPlayer>,        false},
    {2, make<Player>,           true},
    {3, make<PlayerNonPlayer>,  true},
    {4, make<Official>,         false},
    {5, make<RetiredPerson>,    false},
    {6, make<VirtualNonPlayer>, false},
    {7, make<VirtualPlayer>,    false},
    {8, make<YouthPlayer>,      false},
    {9, make<HumanNonPlayer>,   false},
};
// clang-format on
constexpr uint8_t HumanManagerType = 9;

}  // namespace

PersonContainer::PersonContainer() : DatabaseTable("Person", "TFMPersonContainer") {}

DatabaseRecord* PersonContainer::createEntity(uint8_t recordType, RecordArena& arena) {
    for (const RecordKind& kind : RecordKinds) {
        if (kind.type != recordType) continue;
        // The record about to be made takes the next position; records handed on keep none.
        if (!passThrough) {
            if (recordType == HumanManagerType) m_humanManagerPositions.push_back(count());
            if (kind.player) ++m_playerRecords;
        }
        return kind.create(arena);
    }
    raiseUnknownRecordType(kindWord(), recordType);
}

void PersonContainer::clear() {
    DatabaseTable::clear();
    playerList.clear();
    m_namesLinked = false;
    m_humanManagerPositions.clear();
    m_playerRecords = 0;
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
    // A player's attributes are rescaled once, by whoever links the playing data first, and nothing
    // linked after him changes them again. The pass links in table order and leaves the rescaling
    // pending with the first claimant of each playing data; the claimants then rescale, each his own
    // record, and only then is every player rated, so each rating sees the attributes he would have
    // seen right after his own linking. Both steps write one record per player, so each runs on two
    // threads.
    links.rescaleLater = true;
    // The list in one piece of the size it will reach, rather than grown by doubling.
    playerList.reserve(playerList.count() + m_playerRecords);
    convertEach("People", [&](DatabaseRecord& record) {
        auto* person = dynamic_cast<Person*>(&record);
        if (!person) return;
        person->resolveReferences(links);
        if (person->asPlayer()) {
            person->playerIndex = playerList.count();
            playerList.add(person);
        }
    });
    const auto inHalves = [](int32_t count, const auto& work) {
        const int32_t middle = count / 2;
        std::jthread second(work, middle, count);
        work(0, middle);
    };
    inHalves(playerList.count(), [this, version = links.gameVersion](int32_t begin, int32_t end) {
        for (int32_t i = begin; i < end; ++i)
            playerList.get(i)->asPlayer()->playerData()->rescalePending(version);
    });
    inHalves(playerList.count(), [this](int32_t begin, int32_t end) {
        for (int32_t i = begin; i < end; ++i) {
            Person* person = playerList.get(i);
            PlayerView* player = person->asPlayer();
            player->scoutRating()->calculate(person->personData, player->playerData());
        }
    });
}

}  // namespace varrow
