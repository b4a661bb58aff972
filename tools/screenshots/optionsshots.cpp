// The options dialog's two pages and the about box, filled as a user who has just loaded the demo game
// would see them.
#include <QFileInfo>
#include <QListWidget>
#include <QTabWidget>

#include "core/game/savegamedatabase.h"
#include "core/search/resultcolumns.h"
#include "gui/app/aboutbox.h"
#include "gui/app/optionsdialog.h"
#include "gui/widgets/userdialogs.h"
#include "shots.h"

namespace {

using namespace varrow;

void take(const shots::ShotContext& context) {
    const QFileInfo game(context.game->fileName);
    OptionsValues values;
    values.gameDir = game.absolutePath();
    // A game at /x/demo.fm gives /x as the game folder and /x/shortlists as the save folder.
    values.saveDir = game.absolutePath() + QStringLiteral("/shortlists");
    values.langDb = QStringLiteral("/opt/fm2005/data/db/lang_db.dat");
    values.languageId = 8;
    QStringList captions;
    // One pass fills both lists, so caption i and visibility flag i belong to the same column.
    for (const ResultColumn& column : resultColumns()) {
        captions << QString::fromLatin1(column.title);
        values.columnVisible.push_back(column.shown);
    }

    StandardDialogs dialogs;
    OptionsDialog options(dialogs);
    options.fill(values, captions);
    // The tab widget is found by its object name, so renaming it in the dialog means changing this
    // text too.
    auto* pages = options.findChild<QTabWidget*>(QStringLiteral("pcOptions"));
    pages->setCurrentIndex(0);
    shots::save(options, QStringLiteral("options-general"), context);
    pages->setCurrentIndex(1);
    shots::save(options, QStringLiteral("options-columns"), context);
    // shots::save shows a widget and leaves it open, so the dialog is hidden before the about box
    // is pictured.
    options.hide();

    AboutBox about;
    shots::save(about, QStringLiteral("about"), context);
}

}  // namespace

int main(int argc, char** argv) {
    return shots::run(argc, argv, take);
}
