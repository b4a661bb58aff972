// Changes since an earlier save: the demo game a year on, compared with the demo game, as the list
// sorted by Ability Change and as the player window of the player who grew most:
// docs/screenshots/mainwindow-since.png and playerinfo-since.png.
#include <QFile>
#include <QHeaderView>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>

#include "core/game/savegamedatabase.h"
#include "core/search/resultcolumns.h"
#include "core/search/resultlist.h"
#include "gui/app/earliersavecommand.h"
#include "gui/app/mainwindow.h"
#include "gui/app/playerlistview.h"
#include "gui/playerinfo/playerinfowindow.h"
#include "gui/widgets/userdialogs.h"
#include "mkgame/worldgenerator.h"
#include "shots.h"

namespace {

void take(const varrow::shots::ShotContext& context) {
    using namespace varrow;
    QTemporaryDir dir;
    // The demo game is the earlier save; the same game a year on is written beside the settings.
    const QString later = dir.filePath(QStringLiteral("later.fm"));
    QFile file(later);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(mkgame::generateWorld({3000, 244, 1, 365}).saveGame) < 0)
        return;
    file.close();

    QSettings store(dir.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
    StandardDialogs dialogs;
    MainWindow window(store, dialogs);
    window.resize(1200, 520);
    PlayerInfoWindow info;
    auto* command = new EarlierSaveCommand(window, dialogs, &info);
    window.loadGameFile(later);
    window.playerSearch();
    command->compareWith(context.game->fileName);
    if (!command->earlierSave()) return;
    PlayerListView& list = window.playerList();
    for (const char* title : {"Sale Value", "Value", "Scout Rating", "Nation"})
        list.setColumnVisible(findResultColumn(QLatin1String(title)), false);
    for (const char* title : {"Ability Change", "Pot Ability Change", "Value Change", "Attributes Change"})
        list.setColumnVisible(findResultColumn(QLatin1String(title)), true);
    emit list.horizontalHeader()->sectionClicked(findResultColumn(QStringLiteral("Ability Change")));
    list.selectRow(0);
    shots::save(window, QStringLiteral("mainwindow-since"), context);

    info.fill(*window.search().rowPlayer(0), *window.search().database());
    info.pages()->setCurrentIndex(0);
    shots::save(info, QStringLiteral("playerinfo-since"), context);
}

}  // namespace

int main(int argc, char** argv) {
    return varrow::shots::run(argc, argv, take);
}
