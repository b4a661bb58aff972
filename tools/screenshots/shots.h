#pragma once

#include <QString>
#include <memory>

class QWidget;

namespace varrow {
class SaveGameDatabase;
}

namespace varrow::shots {

// What every screenshot program gets: the folder the pictures go to and the loaded demo game.
struct ShotContext {
    QString outputDir;
    SaveGameDatabase* game = nullptr;
};

// Shows the widget, lets it lay out and paint, and saves it as <outputDir>/<name>.png.
void save(QWidget& widget, const QString& name, const ShotContext& context);

// The common main of the screenshot programs: sets up the application (a fixed style and font, so
// the pictures do not depend on the desktop), loads the game named on the command line and calls
// take. Usage: PROGRAM OUTPUT_DIR GAME.fm
int run(int argc, char** argv, void (*take)(const ShotContext&));

}  // namespace varrow::shots
