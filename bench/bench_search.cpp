// The player search over a generated world of 250,000 people: no criterion, five typical criteria, and
// every criterion active; and the players most like one, among all or within criteria. The world is generated
// and loaded once, as the program loads a saved game.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <vector>

#include "core/game/savegamedatabase.h"
#include "core/model/competition.h"
#include "core/model/nation.h"
#include "core/model/person.h"
#include "core/model/personcontainer.h"
#include "core/search/playerfilter.h"
#include "core/search/similarplayers.h"
#include "mkgame/worldgenerator.h"

using namespace varrow;

namespace {

constexpr int32_t people = 250000;

struct LoadedWorld {
    QTemporaryDir dir;
    SaveGameDatabase database;
    PlayerFilter filter;
    // The nation most players hold and the division most players play in: the choices a scout makes
    // most often, and the ones that leave the most players to later criteria.
    int32_t nationItem = -1;
    int32_t divisionItem = -1;
};

template <class Combo, class Key>
int32_t mostCommonItem(const Combo& combo, const std::map<Key*, int>& counts) {
    int32_t best = -1;
    int bestCount = -1;
    for (int32_t i = 0; i < combo.count(); ++i) {
        const auto found = counts.find(combo.items()[static_cast<size_t>(i)].record);
        const int count = found == counts.end() ? 0 : found->second;
        if (count > bestCount) best = i, bestCount = count;
    }
    return best;
}

LoadedWorld& World() {
    static LoadedWorld* world = [] {
        auto* loaded = new LoadedWorld;
        mkgame::WorldOptions options;
        options.people = people;
        const QString path = loaded->dir.filePath("search.fm");
        {
            const mkgame::GeneratedWorld generated = mkgame::generateWorld(options);
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly) ||
                file.write(generated.saveGame) != generated.saveGame.size()) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
                std::exit(1);
            }
        }
        loaded->database.fileName = path;
        loaded->database.load();
        loaded->filter.bindDatabase(&loaded->database);

        std::map<Nation*, int> nations;
        std::map<Competition*, int> divisions;
        const PersonList& players = loaded->database.people->playerList;
        for (int32_t i = 0; i < players.count(); ++i) {
            const Person* person = players.get(i);
            ++nations[person->nation];
            ++divisions[person->division()];
        }
        const SearchCriteria& criteria = loaded->filter.criteria();
        loaded->nationItem = mostCommonItem(criteria.cmbNation, nations);
        loaded->divisionItem = mostCommonItem(criteria.cmbDivision, divisions);
        std::printf("People: %d\nPlayers: %d\n", loaded->database.people->count(), players.count());
        return loaded;
    }();
    return *world;
}

void run(benchmark::State& state, void (*set)(SearchCriteria&, const LoadedWorld&)) {
    LoadedWorld& world = World();
    world.filter.criteria().reset();
    set(world.filter.criteria(), world);
    std::vector<Person*> players;
    for (auto _ : state) {
        world.filter.execute(players);
        benchmark::DoNotOptimize(players.data());
    }
    state.counters["players"] = world.database.people->playerList.count();
    state.counters["found"] = static_cast<double>(players.size());
}

void BM_NoCriterion(benchmark::State& state) {
    run(state, [](SearchCriteria&, const LoadedWorld&) {});
}

// Midfielders of 20 to 30 with an ability of 100 or more, of the most common nation, whose contracts
// end within a year.
void BM_FiveCriteria(benchmark::State& state) {
    run(state, [](SearchCriteria& c, const LoadedWorld& world) {
        c.speMinAge.setValue(20);
        c.speMaxAge.setValue(30);
        c.cbMidfielder = true;
        c.speAbilityMin.setValue(100);
        c.cmbNation.setItemIndex(world.nationItem);
        c.cmbContract.setItemIndex(static_cast<int32_t>(ContractItem::Expiring));
    });
}

// Every range set but wide open: each minimum typed as the lowest integer, each maximum as the highest.
void openEveryRange(SearchCriteria& c) {
    auto open = [&](IntegerField& field, bool maximum) {
        field.setText(maximum ? "2147483647" : "-2147483648");
    };
    for (const SpinControl& spin : SpinControls)
        open(c.*spin.field, QLatin1String(spin.name).contains(QLatin1String("Max")));
    for (const AttributeCriterion& attribute : AttributeCriteria) {
        open(c.*attribute.min, false);
        open(c.*attribute.max, true);
    }
}

// All 100 criteria set: the ranges wide open, a name text every player with a first name matches,
// every box checked and an item chosen in every list (the most common nation and division).
void BM_EveryCriterion(benchmark::State& state) {
    run(state, [](SearchCriteria& c, const LoadedWorld& world) {
        c.edName = " ";
        openEveryRange(c);
        for (const CheckControl& check : CheckControls) c.*check.field = true;
        for (const ComboControl& combo : ComboControls) (c.*combo.field).setItemIndex(0);
        c.cmbContract.setItemIndex(static_cast<int32_t>(ContractItem::Expiring));
        c.cmbContractType.setItemIndex(static_cast<int32_t>(ContractTypeItem::FullTime));
        c.cmbNation.setItemIndex(world.nationItem);
        c.cmbBased.setItemIndex(world.nationItem);
        c.cmbDivision.setItemIndex(world.divisionItem);
    });
}

// The worst case for the pass-per-criterion walk: the 75 range criteria set as widely as they go, so
// that each of them walks nearly the whole list (only players without a club contract fail the wage).
void BM_EveryRangeKeepingEveryone(benchmark::State& state) {
    run(state, [](SearchCriteria& c, const LoadedWorld&) { openEveryRange(c); });
}

// The 50 players most like one, from every player or from those five criteria leave: the candidates
// found, then measured against him. He is the player halfway down the list.
void runSimilar(benchmark::State& state, void (*set)(SearchCriteria&, const LoadedWorld&)) {
    LoadedWorld& world = World();
    world.filter.criteria().reset();
    set(world.filter.criteria(), world);
    const PersonList& list = world.database.people->playerList;
    const Person* player = list.get(list.count() / 2);
    std::vector<Person*> candidates;
    std::vector<SimilarPlayer> found;
    for (auto _ : state) {
        world.filter.findPlayers(candidates);
        found = findSimilarPlayers(*player, candidates, DefaultSimilarCount);
        benchmark::DoNotOptimize(found.data());
    }
    state.counters["candidates"] = static_cast<double>(candidates.size());
    state.counters["found"] = static_cast<double>(found.size());
}

void BM_SimilarPlayers(benchmark::State& state) {
    runSimilar(state, [](SearchCriteria&, const LoadedWorld&) {});
}

void BM_SimilarPlayersWithinFiveCriteria(benchmark::State& state) {
    runSimilar(state, [](SearchCriteria& c, const LoadedWorld& world) {
        c.speMinAge.setValue(20);
        c.speMaxAge.setValue(30);
        c.speAbilityMin.setValue(100);
        c.cmbNation.setItemIndex(world.nationItem);
        c.cmbContract.setItemIndex(static_cast<int32_t>(ContractItem::Expiring));
    });
}

}  // namespace

BENCHMARK(BM_NoCriterion)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FiveCriteria)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EveryCriterion)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EveryRangeKeepingEveryone)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SimilarPlayers)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SimilarPlayersWithinFiveCriteria)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
