/*
 * Lets window tests run without a user or ready-made files. One class answers the file dialogs and
 * keeps what was asked and shown, the other supplies a temporary folder for settings and generated
 * games. A test queues its answers, triggers a command and then reads the records. The folder is
 * removed together with its TestFolder, so that object must outlive whatever still uses the files.
 */
#pragma once

#include <QFile>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
#include <deque>
#include <memory>
#include <vector>

#include "gui/widgets/userdialogs.h"
#include "mkgame/worldgenerator.h"

namespace varrow::test {

// Answers the file dialogs from a queue (an empty answer is a cancel) and records every question
// and message.
class ScriptedDialogs : public UserDialogs {
public:
    // Parts a dialog does not have stay empty: a folder question has no filter, and only a save
    // question has a default suffix.
    struct Question {
        QString caption;
        QString dir;
        QString filter;
        QString defaultSuffix;
    };

    std::deque<QString> answers;
    std::vector<Question> questions;
    QStringList errors;
    QStringList informations;

    QString openFileName(QWidget*, const QString& caption, const QString& dir,
                         const QString& filter) override {
        return answer({caption, dir, filter, {}});
    }
    QString saveFileName(QWidget*, const QString& caption, const QString& dir, const QString& filter,
                         const QString& defaultSuffix) override {
        return answer({caption, dir, filter, defaultSuffix});
    }
    QString existingDirectory(QWidget*, const QString& caption, const QString& dir) override {
        return answer({caption, dir, {}, {}});
    }
    void showError(QWidget*, const QString& text) override { errors << text; }
    void showInformation(QWidget*, const QString& text) override { informations << text; }

private:
    // The question is recorded before the queue is looked at, so a cancelled dialog counts too.
    // With the queue used up the answer is empty, so an unexpected dialog acts as a cancel instead
    // of blocking the test.
    QString answer(const Question& question) {
        questions.push_back(question);
        if (answers.empty()) return {};
        const QString next = answers.front();
        answers.pop_front();
        return next;
    }
};

// A temporary folder with a settings file and saved games written by the generator.
class TestFolder {
public:
    QString path(const QString& name) const { return m_dir.filePath(name); }

    std::unique_ptr<QSettings> settings() const {
        return std::make_unique<QSettings>(path(QStringLiteral("settings.ini")), QSettings::IniFormat);
    }

    // Returns the full path, or an empty string if the file cannot be opened or not all bytes were
    // written.
    QString writeFile(const QString& name, const QByteArray& bytes) const {
        QFile file(path(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) return {};
        return file.fileName();
    }

    // advanceDays later, the same game moved on.
    QString writeGame(const QString& name, int32_t people = 300, uint64_t seed = 5,
                      int32_t advanceDays = 0) const {
        return writeFile(name, mkgame::generateWorld({people, 244, seed, advanceDays}).saveGame);
    }

private:
    QTemporaryDir m_dir;
};

}  // namespace varrow::test
