// The player search over a generated world of 250,000 people: no criterion, five typical criteria, and
// every criterion active. The world is generated and loaded once, as the program loads a saved game.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <vector>

#include "WorldGenerator.h"
#include "database/FMSaveGameDatabase.h"
#include "model/FMCompetition.h"
#include "model/FMNation.h"
#include "model/FMPerson.h"
#include "model/FMPersonContainer.h"
#include "search/FMFilter.h"

using namespace varrow;

namespace {

constexpr int32_t People = 250000;

struct TLoadedWorld {
    QTemporaryDir dir;
    TFMSaveGameDatabase database;
    TFMFilter filter;
    // The nation most players hold and the division most players play in: the choices a scout makes
    // most often, and the ones that leave the most players to later criteria.
    int32_t nationItem = -1;
    int32_t divisionItem = -1;
};

template <class Combo, class Key>
int32_t MostCommonItem(const Combo& combo, const std::map<Key*, int>& counts) {
    int32_t best = -1;
    int bestCount = -1;
    for (int32_t i = 0; i < combo.Count(); ++i) {
        const auto found = counts.find(combo.Items()[static_cast<size_t>(i)].Record);
        const int count = found == counts.end() ? 0 : found->second;
        if (count > bestCount) best = i, bestCount = count;
    }
    return best;
}

TLoadedWorld& World() {
    static TLoadedWorld* world = [] {
        auto* loaded = new TLoadedWorld;
        mkgame::WorldOptions options;
        options.people = People;
        const QString path = loaded->dir.filePath("search.fm");
        {
            const mkgame::GeneratedWorld generated = mkgame::GenerateWorld(options);
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly) ||
                file.write(generated.SaveGame) != generated.SaveGame.size()) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
                std::exit(1);
            }
        }
        loaded->database.FileName = path;
        loaded->database.Load();
        loaded->filter.BindDatabase(&loaded->database);

        std::map<TFMNation*, int> nations;
        std::map<TFMCompetition*, int> divisions;
        const TFMPersonList& players = loaded->database.People->PlayerList;
        for (int32_t i = 0; i < players.Count(); ++i) {
            const TFMPerson* person = players.Get(i);
            ++nations[person->Nation];
            ++divisions[person->GetDivision()];
        }
        const TSearchCriteria& criteria = loaded->filter.Criteria();
        loaded->nationItem = MostCommonItem(criteria.cmbNation, nations);
        loaded->divisionItem = MostCommonItem(criteria.cmbDivision, divisions);
        std::printf("People: %d\nPlayers: %d\n", loaded->database.People->Count(), players.Count());
        return loaded;
    }();
    return *world;
}

void Run(benchmark::State& state, void (*set)(TSearchCriteria&, const TLoadedWorld&)) {
    TLoadedWorld& world = World();
    world.filter.Criteria().Reset();
    set(world.filter.Criteria(), world);
    std::vector<TFMPerson*> players;
    for (auto _ : state) {
        world.filter.Execute(players);
        benchmark::DoNotOptimize(players.data());
    }
    state.counters["players"] = world.database.People->PlayerList.Count();
    state.counters["found"] = static_cast<double>(players.size());
}

void BM_NoCriterion(benchmark::State& state) {
    Run(state, [](TSearchCriteria&, const TLoadedWorld&) {});
}

// Midfielders of 20 to 30 with an ability of 100 or more, of the most common nation, whose contracts
// end within a year.
void BM_FiveCriteria(benchmark::State& state) {
    Run(state, [](TSearchCriteria& c, const TLoadedWorld& world) {
        c.speMinAge.SetValue(20);
        c.speMaxAge.SetValue(30);
        c.cbMidfielder = true;
        c.speAbilityMin.SetValue(100);
        c.cmbNation.SetItemIndex(world.nationItem);
        c.cmbContract.SetItemIndex(static_cast<int32_t>(TContractItem::Expiring));
    });
}

// Every range set but wide open: each minimum typed as the lowest integer, each maximum as the highest.
void OpenEveryRange(TSearchCriteria& c) {
    auto open = [&](TSpinEdit& field, bool maximum) {
        field.SetText(maximum ? "2147483647" : "-2147483648");
    };
    for (const TSpinControl& spin : SpinControls)
        open(c.*spin.Field, QLatin1String(spin.Name).contains(QLatin1String("Max")));
    for (const TAttributeCriterion& attribute : AttributeCriteria) {
        open(c.*attribute.Min, false);
        open(c.*attribute.Max, true);
    }
}

// All 100 criteria set: the ranges wide open, a name text every player with a first name matches,
// every box checked and an item chosen in every list (the most common nation and division).
void BM_EveryCriterion(benchmark::State& state) {
    Run(state, [](TSearchCriteria& c, const TLoadedWorld& world) {
        c.edName = " ";
        OpenEveryRange(c);
        for (const TCheckControl& check : CheckControls) c.*check.Field = true;
        for (const TComboControl& combo : ComboControls) (c.*combo.Field).SetItemIndex(0);
        c.cmbContract.SetItemIndex(static_cast<int32_t>(TContractItem::Expiring));
        c.cmbContractType.SetItemIndex(static_cast<int32_t>(TContractTypeItem::FullTime));
        c.cmbNation.SetItemIndex(world.nationItem);
        c.cmbBased.SetItemIndex(world.nationItem);
        c.cmbDivision.SetItemIndex(world.divisionItem);
    });
}

// The worst case for the pass-per-criterion walk: the 75 range criteria set as widely as they go, so
// that each of them walks nearly the whole list (only players without a club contract fail the wage).
void BM_EveryRangeKeepingEveryone(benchmark::State& state) {
    Run(state, [](TSearchCriteria& c, const TLoadedWorld&) { OpenEveryRange(c); });
}

}  // namespace

BENCHMARK(BM_NoCriterion)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FiveCriteria)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EveryCriterion)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EveryRangeKeepingEveryone)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
