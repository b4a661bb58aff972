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
    // A person: a record of the Person class, with names, a nation and a team.
    bool person;
    // A player: one with a player view, who goes into the player list.
    bool player;
};

// clang-format off
const RecordKind RecordKinds[] = {
    {1, make<NonPlayer>,        true,  false},
    {2, make<Player>,           true,  true},
    {3, make<PlayerNonPlayer>,  true,  true},
    {4, make<Official>,         true,  false},
    {5, make<RetiredPerson>,    false, false},
    {6, make<VirtualNonPlayer>, false, false},
    {7, make<VirtualPlayer>,    false, false},
    {8, make<YouthPlayer>,      true,  false},
    {9, make<HumanNonPlayer>,   true,  false},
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
            m_isPerson.push_back(kind.person);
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
    m_isPerson.clear();
}

Person* PersonContainer::person(int32_t index) const {
    DatabaseRecord* record = byIndex(index);
    // A table not filled by reading (or cut short by an error) has its records checked.
    if (m_isPerson.size() != static_cast<size_t>(count())) return dynamic_cast<Person*>(record);
    return record && m_isPerson[static_cast<size_t>(index)] ? static_cast<Person*>(record) : nullptr;
}

void PersonContainer::linkNames(const NameContainer& firstNames, const NameContainer& secondNames,
                                const NameContainer& commonNames) {
    for (int32_t i = 0; i < count(); ++i)
        if (Person* someone = person(i)) someone->linkNames(firstNames, secondNames, commonNames);
    m_namesLinked = true;
}

LargeArray<const Person*> PersonContainer::playerListPeople() const {
    LargeArray<const Person*> players;
    players.reserve(static_cast<size_t>(m_playerRecords));
    for (int32_t i = 0; i < count(); ++i)
        if (Person* someone = person(i); someone && someone->asPlayer()) players.push_back(someone);
    return players;
}

void PersonContainer::convertIndexes(const PersonLinkTables& tables) {
    PersonLinkTables links = tables;
    links.namesLinked = links.namesLinked || m_namesLinked;
    // A player's attributes are rescaled once, by whoever links the playing data first, and nothing
    // linked after him changes them again. The pass links in table order and leaves the rescaling
    // pending with the first claimant of each playing data; then each player is rescaled and rated,
    // so each rating sees the attributes he would have seen right after his own linking. Each player
    // writes only his own records, so the two halves of the list run side by side; only where two
    // players share a playing data must every rescaling be done before the first rating.
    links.rescaleLater = true;
    // The list in one piece of the size it will reach, rather than grown by doubling.
    playerList.reserve(playerList.count() + m_playerRecords);
    bool shared = false;
    // convertEach walks the records in table order.
    int32_t position = 0;
    convertEach("People", [&](DatabaseRecord&) {
        Person* person = this->person(position++);
        if (!person) return;
        person->resolveReferences(links);
        if (PlayerView* player = person->asPlayer()) {
            person->playerIndex = playerList.count();
            playerList.add(person);
            const PlayerData* part = player->playerData();
            if (part->playingData && !part->hasRescalePending()) shared = true;
        }
    });

    // Every item of the list is a person: it was filled with nothing else just now.
    const auto playerAt = [this](int32_t i) { return static_cast<Person*>(playerList.item(i)); };
    const auto rescale = [&playerAt, version = links.gameVersion](int32_t i) {
        playerAt(i)->asPlayer()->playerData()->rescalePending(version);
    };
    const auto rate = [&playerAt](int32_t i) {
        Person* person = playerAt(i);
        PlayerView* player = person->asPlayer();
        player->scoutRating()->calculate(person->personData, player->playerData());
    };
    const auto inHalves = [count = playerList.count()](const auto& work) {
        const auto walk = [&work](int32_t begin, int32_t end) {
            for (int32_t i = begin; i < end; ++i) work(i);
        };
        std::jthread second(walk, count / 2, count);
        walk(0, count / 2);
    };
    if (shared) {
        inHalves(rescale);
        inHalves(rate);
    } else {
        inHalves([&](int32_t i) {
            rescale(i);
            rate(i);
        });
    }
}

}  // namespace varrow
