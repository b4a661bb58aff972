#include "gui/app/earliersavecommand.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QScopeGuard>

#include "core/game/earliersave.h"
#include "core/game/savegamedatabase.h"
#include "core/search/resultcolumns.h"
#include "core/search/resultlist.h"
#include "core/search/resultsources.h"
#include "gui/app/mainwindow.h"
#include "gui/app/playerlistview.h"
#include "gui/playerinfo/playerinfowindow.h"
#include "gui/widgets/busycursor.h"
#include "gui/widgets/regularfile.h"
#include "gui/widgets/statusbar.h"
#include "gui/widgets/userdialogs.h"

namespace varrow {

EarlierSaveCommand::EarlierSaveCommand(MainWindow& window, UserDialogs& dialogs, PlayerInfoWindow* playerInfo)
    : QObject(&window),
      m_window(window),
      m_dialogs(dialogs),
      m_playerInfo(playerInfo),
      m_action(new QAction(tr("Compare &With Earlier Save..."), this)) {
    m_action->setObjectName(QStringLiteral("acCompareEarlier"));
    m_action->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L));
    m_action->setToolTip(tr("Show How The Players Changed Since An Earlier Save Of This Game"));
    m_action->setStatusTip(m_action->toolTip());
    connect(m_action, &QAction::triggered, this, &EarlierSaveCommand::chooseEarlierSave);

    // After Recent Games, beside the other commands that open a file.
    if (QMenu* file = window.menuBar()->findChild<QMenu*>(QStringLiteral("mnuFile"))) {
        const QList<QAction*> actions = file->actions();
        file->insertAction(actions.size() > 2 ? actions[2] : nullptr, m_action);
    }
    connect(&window, &MainWindow::databaseRebound, this, &EarlierSaveCommand::gameChanged);
    gameChanged();
}

// The window owns the command and goes with it, the list that points to the save included.
EarlierSaveCommand::~EarlierSaveCommand() = default;

void EarlierSaveCommand::chooseEarlierSave() {
    if (!m_window.gameLoaded()) return;
    const QString fileName =
        m_dialogs.openFileName(&m_window, tr("Compare With Earlier Save"), m_window.settings().gameDir,
                               tr("FM 2005 Saved Games (*.fm)"));
    if (!fileName.isEmpty()) compareWith(fileName);
}

void EarlierSaveCommand::compareWith(const QString& fileName) {
    if (!m_window.gameLoaded() || !regularFilesOrError(&m_window, m_dialogs, {fileName})) return;
    StatusBar& status = m_window.varrowStatusBar();
    const QString kept = status.status();
    std::unique_ptr<EarlierSave> earlier;
    m_window.runCommand(
        [&] {
            BusyCursor busy;
            status.setPbVisible(true);
            const auto restore = qScopeGuard([&] {
                status.setPbVisible(false);
                status.setStatus(kept);
            });
            // Nothing may be written over a file Varrow reads, even one it could not read.
            m_window.writeGuard().addInput(fileName);
            EarlierSave read = EarlierSave::read(
                fileName, [&](const QString& text) { status.setStatus(text); },
                [&](int32_t percent) { status.setPosition(percent); });
            read.checkSameGame(m_window.database());
            earlier = std::make_unique<EarlierSave>(std::move(read));
        },
        fileName);
    if (!earlier) return;
    setEarlierSave(std::move(earlier));

    // The changes show where the user looks: in Ability Change, unless a change column shows already.
    PlayerListView& list = m_window.playerList();
    bool shown = false;
    for (int32_t n = 0; n < ResultColumnCount; ++n)
        if (isChangeKind(resultColumns()[static_cast<size_t>(n)].kind) && !list.isColumnHidden(n))
            shown = true;
    if (!shown) list.setColumnVisible(findResultColumn(QStringLiteral("Ability Change")), true);
}

void EarlierSaveCommand::gameChanged() {
    // The comparison belongs to the game it was made with.
    if (m_earlier) setEarlierSave(nullptr);
    m_action->setEnabled(m_window.gameLoaded());
}

void EarlierSaveCommand::setEarlierSave(std::unique_ptr<EarlierSave> earlier) {
    // The new save is in place everywhere before the old one goes.
    m_window.sources().setEarlierSave(earlier.get());
    if (m_playerInfo) m_playerInfo->setChangesSince(earlier.get());
    m_earlier = std::move(earlier);
}

}  // namespace varrow
