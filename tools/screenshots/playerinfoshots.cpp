// The player information window for an outfield player (three of its pages) and a goalkeeper, the
// line naming the user's best player in the position, and the comparison of three and of four
// players and of one with the user's best, on the demo game.
#include <QPushButton>
#include <QTabWidget>
#include <algorithm>
#include <functional>
#include <vector>

#include "core/game/savegamedatabase.h"
#include "core/model/humanmanagers.h"
#include "core/model/personcontainer.h"
#include "core/model/personkinds.h"
#include "core/model/playerinfotext.h"
#include "core/model/playingdata.h"
#include "core/search/myclub.h"
#include "gui/playerinfo/comparewindow.h"
#include "gui/playerinfo/playerinfowindow.h"
#include "shots.h"

using namespace varrow;

namespace {

const PlayingData* playingOf(Person& person) {
    const PlayerView* player = person.asPlayer();
    return player && player->playerData() ? player->playerData()->playingData : nullptr;
}

bool isGoalkeeper(Person& person) {
    const PlayingData* playing = playingOf(person);
    return playing && qualifies(playing->rating(PitchPosition::Goalkeeper));
}

// The players for whom the test holds, best ability first.
std::vector<Person*> best(const SaveGameDatabase& game, const std::function<bool(Person&)>& test,
                          size_t count) {
    std::vector<Person*> found;
    const PersonList& players = game.people->playerList;
    for (int32_t i = 0; i < players.count(); ++i)
        if (Person* person = players.get(i); person && playingOf(*person) && test(*person))
            found.push_back(person);
    const auto ability = [](Person* p) { return p->asPlayer()->playerData()->currentAbility; };
    std::stable_sort(found.begin(), found.end(),
                     [&](Person* a, Person* b) { return ability(a) > ability(b); });
    if (found.size() > count) found.resize(count);
    return found;
}

void take(const shots::ShotContext& context) {
    const SaveGameDatabase& game = *context.game;
    PlayerInfoWindow window;

    // An outfield player with a club and caps shows the most of the header.
    auto outfield = best(
        game, [](Person& p) { return !isGoalkeeper(p) && p.team && p.caps > 0; }, 1);
    if (outfield.empty())
        outfield = best(
            game, [](Person& p) { return !isGoalkeeper(p); }, 1);
    if (!outfield.empty()) {
        window.fill(*outfield.front(), game);
        window.pages()->setCurrentIndex(0);
        shots::save(window, QStringLiteral("playerinfo-outfield"), context);
        // The hidden attributes, Dirtiness and Injury Proneness coloured the other way round, and the
        // scout ratings drawn as bars beside Controversy.
        window.pages()->setCurrentIndex(1);
        shots::save(window, QStringLiteral("playerinfo-hidden"), context);
        window.pages()->setCurrentIndex(3);
        shots::save(window, QStringLiteral("playerinfo-ability"), context);
        window.hide();
    }

    const auto keeper = best(game, isGoalkeeper, 1);
    if (!keeper.empty()) {
        window.hide();
        window.fill(*keeper.front(), game);
        window.pages()->setCurrentIndex(0);
        shots::save(window, QStringLiteral("playerinfo-goalkeeper"), context);
    }
    window.hide();

    // The information page of a player on loan: the overview and both contract boxes.
    const auto loaned = best(
        game, [](Person& p) { return !loanLine(p).isEmpty(); }, 1);
    if (!loaned.empty()) {
        window.fill(*loaned.front(), game);
        window.pages()->setCurrentIndex(4);
        shots::save(window, QStringLiteral("playerinfo-contracts"), context);
        window.hide();
    }

    const auto strikers = best(
        game, [](Person& p) { return qualifies(playingOf(p)->maxAttacker()) && !isGoalkeeper(p); }, 4);
    if (strikers.size() == 4) {
        CompareWindow compare;
        compare.fill(std::vector<Person*>(strikers.begin(), strikers.begin() + 3), game);
        compare.fitToTable();
        shots::save(compare, QStringLiteral("compare"), context);
        compare.hide();
        compare.fill(strikers, game);
        compare.fitToTable();
        shots::save(compare, QStringLiteral("compare-four"), context);
    }

    // The user's club: the best player of another club with the line under the header, and compared
    // with the user's best in his position.
    const Club* club = nullptr;
    for (const HumanManager& manager : findHumanManagers(*game.people))
        if (manager.club && !club) club = manager.club;
    if (!club) return;
    const auto rival = best(
        game,
        [club](Person& p) {
            return !playsForClub(*club, p) && bestOfClub(*club, p.asPlayer()->scoutRating()->bestGroup());
        },
        1);
    if (rival.empty()) return;
    window.setMyClub(club);
    window.fill(*rival.front(), game);
    window.pages()->setCurrentIndex(3);
    shots::save(window, QStringLiteral("playerinfo-yourbest"), context);
    window.hide();

    CompareWindow compare;
    compare.setMyClub(club);
    compare.fill(rival, game);
    compare.addMyBestButton()->click();
    compare.fitToTable();
    shots::save(compare, QStringLiteral("compare-mybest"), context);
}

}  // namespace

int main(int argc, char** argv) {
    return shots::run(argc, argv, take);
}
