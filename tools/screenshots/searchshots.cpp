// The search windows on the demo game: the criteria window, one picture per page
// (criteria-1.png to criteria-5.png), and the team search dialog (teamsearch.png).
#include <QTabWidget>
#include <QTimer>

#include "core/game/savegamedatabase.h"
#include "core/model/club.h"
#include "core/search/resultlist.h"
#include "core/search/resultsources.h"
#include "gui/search/criteriawindow.h"
#include "gui/search/teamsearchdialog.h"
#include "gui/widgets/userdialogs.h"
#include "shots.h"

namespace {

using namespace varrow;

// A young forward's search, as a scout would set it up.
void setUpSearch(SearchCriteria& criteria) {
    criteria.speMinAge.setValue(17);
    criteria.speMaxAge.setValue(23);
    criteria.cbAttacker = true;
    criteria.spePotentialAbilityMin.setValue(140);
    if (criteria.cmbBased.count() > 0) criteria.cmbBased.setItemIndex(0);
    criteria.cmbContract.setItemIndex(static_cast<int32_t>(ContractItem::Expiring));
    criteria.speMaxWage.setValue(20000);
    criteria.speMinPace.setValue(14);
    criteria.speMinFinishing.setValue(12);
    criteria.speMinDetermination.setValue(13);
}

// The last word of the first club with teams ("Athletic", "Rovers"): a text that finds a few clubs.
QString someClubText(const SaveGameDatabase& game) {
    for (int32_t i = 0; i < game.clubs->count(); ++i) {
        const Club* club = game.clubs->get(i);
        if (club->teams.count() > 0) return club->name.section(QLatin1Char(' '), -1);
    }
    return QString();
}

void take(const shots::ShotContext& context) {
    ResultList search;
    ResultSources sources(search);
    sources.bindDatabase(context.game);
    StandardDialogs dialogs;

    CriteriaWindow window(sources.filter(), dialogs);
    window.reloadLists();
    setUpSearch(sources.filter().criteria());
    QTimer::singleShot(0, &window, [&] {
        auto* pages = window.findChild<QTabWidget*>(QStringLiteral("pcSearchOptions"));
        for (int page = 0; page < pages->count(); ++page) {
            pages->setCurrentIndex(page);
            shots::save(window, QStringLiteral("criteria-%1").arg(page + 1), context);
        }
        window.reject();
    });
    window.editCriteria(sources.filter().criteria());

    TeamSearchDialog teamDialog(sources.teamSearch());
    sources.teamSearch().setSearchText(someClubText(*context.game));
    teamDialog.reset();
    shots::save(teamDialog, QStringLiteral("teamsearch"), context);
}

}  // namespace

int main(int argc, char** argv) {
    return varrow::shots::run(argc, argv, take);
}
