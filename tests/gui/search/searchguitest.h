#pragma once

#include <gtest/gtest.h>

#include <QDialog>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <ostream>

#include "gui/widgets/userdialogs.h"

// Failing comparisons show texts as texts.
inline void printTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace varrow::test {

// The file dialogs answer with the next name of the script (empty: cancelled); message boxes are
// recorded.
class ScriptedDialogs : public UserDialogs {
public:
    QString openFileName(QWidget*, const QString& caption, const QString& dir, const QString&) override {
        return answer(caption, dir);
    }
    QString saveFileName(QWidget*, const QString& caption, const QString& dir, const QString&,
                         const QString&) override {
        return answer(caption, dir);
    }
    QString existingDirectory(QWidget*, const QString& caption, const QString& dir) override {
        return answer(caption, dir);
    }
    void showError(QWidget*, const QString& text) override { errors << text; }
    void showInformation(QWidget*, const QString& text) override { information << text; }

    QStringList fileNames;
    QStringList captions;
    QStringList dirs;
    QStringList errors;
    QStringList information;

private:
    QString answer(const QString& caption, const QString& dir) {
        captions << caption;
        dirs << dir;
        return fileNames.isEmpty() ? QString() : fileNames.takeFirst();
    }
};

// Runs act once the modal dialog is on screen, inside its own event loop. act is expected to close
// the dialog; when it does not, the dialog is rejected and the test fails rather than hangs.
inline void whenShown(QDialog& dialog, std::function<void()> act) {
    auto* timer = new QTimer(&dialog);
    timer->setInterval(0);
    QObject::connect(timer, &QTimer::timeout, &dialog, [&dialog, timer, act = std::move(act)] {
        if (!dialog.isVisible()) return;
        timer->stop();
        timer->deleteLater();
        act();
        if (dialog.isVisible()) {
            ADD_FAILURE() << "the dialog stayed open";
            dialog.reject();
        }
    });
    timer->start();
}

}  // namespace varrow::test
