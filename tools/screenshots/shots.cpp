/*
 * Holds the start-up and picture writing that the screenshot programs share; the loaded game lives
 * on run's stack, so the context it hands to take is valid only during that call.
 */
#include "shots.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QStyleFactory>
#include <QTextStream>
#include <QThread>
#include <QWidget>
#include <exception>

#include "core/game/savegamedatabase.h"

namespace varrow::shots {

void save(QWidget& widget, const QString& name, const ShotContext& context) {
    widget.show();
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    const QString path = QDir(context.outputDir).filePath(name + QStringLiteral(".png"));
    // A failed write is reported but does not stop the run, and the exit code stays 0.
    if (!widget.grab().save(path)) QTextStream(stderr) << "cannot write " << path << Qt::endl;
}

int run(int argc, char** argv, void (*take)(const ShotContext&)) {
    QApplication app(argc, argv);
    // The program name counts too, so two real arguments make 3; QApplication has already taken
    // out the options it knows.
    if (argc != 3) {
        QTextStream(stderr) << "usage: " << argv[0] << " OUTPUT_DIR GAME.fm" << Qt::endl;
        return 2;
    }
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    QDir().mkpath(QString::fromLocal8Bit(argv[1]));

    SaveGameDatabase game;
    game.fileName = QString::fromLocal8Bit(argv[2]);
    try {
        game.load();
    } catch (const std::exception& e) {
        QTextStream(stderr) << e.what() << Qt::endl;
        return 1;
    }
    take(ShotContext{QString::fromLocal8Bit(argv[1]), &game});
    return 0;
}

}  // namespace varrow::shots
