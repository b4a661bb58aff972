// varrow: the desktop program. Opens the main window; a saved game named on the command line is
// loaded once the window is on screen.
#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>
#include <QSettings>

#include "core/base/version.h"
#include "gui/app/companionwindows.h"
#include "gui/app/mainwindow.h"
#include "gui/widgets/userdialogs.h"

// Sets up the application's identity, reads the command line, then builds the main window with its
// helper windows and enters the event loop. The settings store and dialogs are made before the
// window that refers to them, and the companion windows after it; locals are destroyed in reverse,
// so nothing outlives what it uses.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Quillmoor"));
    QApplication::setApplicationName(QStringLiteral("Varrow"));
    QApplication::setApplicationDisplayName(QString::fromLatin1(varrow::ProgramTitle));
    QApplication::setApplicationVersion(QString::fromLatin1(varrow::VersionText));
    QApplication::setDesktopFileName(QStringLiteral("varrow"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/varrow.svg")));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QApplication::translate("main", "Scouting tool for FM 2005 saved games."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("game"),
                                 QApplication::translate("main", "A saved game (*.fm) to open."),
                                 QStringLiteral("[GAME.fm]"));
    // Ends the process itself for the help and version options and for an unknown option, so in
    // those cases no settings are opened and no window is made.
    parser.process(app);

    QSettings store(QStringLiteral("Quillmoor"), QStringLiteral("Varrow"));
    varrow::StandardDialogs dialogs;
    varrow::MainWindow window(store, dialogs);
    varrow::CompanionWindows companions(window, dialogs);
    window.show();
    const QStringList games = parser.positionalArguments();
    // Further names on the command line are ignored.
    if (!games.isEmpty()) window.loadGameFileWhenShown(games.constFirst());
    return app.exec();
}
