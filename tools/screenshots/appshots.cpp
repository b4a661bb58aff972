// The main window with the demo game loaded, every player listed and sorted by Scout Rating (the
// best-rated first): docs/screenshots/mainwindow.png; the same list narrowed by the quick filter:
// mainwindow-filter.png. Then the user's squad (the club beside the game in the status bar) and the
// players most like its best-rated one: mysquad.png and similar.png.
#include <QAction>
#include <QHeaderView>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>

#include "core/game/savegamedatabase.h"
#include "core/search/resultcolumns.h"
#include "core/search/resultlist.h"
#include "gui/app/mainwindow.h"
#include "gui/app/myclubcommands.h"
#include "gui/app/playerlistview.h"
#include "gui/widgets/userdialogs.h"
#include "shots.h"

namespace {

void take(const varrow::shots::ShotContext& context) {
    QTemporaryDir dir;
    QSettings store(dir.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
    varrow::StandardDialogs dialogs;
    varrow::MainWindow window(store, dialogs);
    window.resize(1280, 560);
    window.loadGameFile(context.game->fileName);
    window.playerSearch();
    varrow::PlayerListView& list = window.playerList();
    emit list.horizontalHeader()->sectionClicked(varrow::findResultColumn(QStringLiteral("Scout Rating")));
    list.selectRow(2);
    varrow::shots::save(window, QStringLiteral("mainwindow"), context);
    window.filterField().setText(QStringLiteral("an"));
    list.selectRow(0);
    varrow::shots::save(window, QStringLiteral("mainwindow-filter"), context);
    window.filterField().clear();

    auto* commands = new varrow::MyClubCommands(window, nullptr, nullptr);
    if (!commands->myClub()) return;
    commands->mySquadAction()->trigger();
    list.selectRow(0);
    varrow::shots::save(window, QStringLiteral("mysquad"), context);
    commands->findSimilarAction()->trigger();
    for (const char* hidden : {"Nation", "Pot Ability", "Value", "Sale Value"})
        list.setColumnVisible(varrow::findResultColumn(QLatin1String(hidden)), false);
    list.selectRow(0);
    varrow::shots::save(window, QStringLiteral("similar"), context);
}

}  // namespace

int main(int argc, char** argv) {
    return varrow::shots::run(argc, argv, take);
}
