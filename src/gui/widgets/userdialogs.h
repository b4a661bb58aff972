#pragma once

#include <QString>

class QWidget;

namespace varrow {

// Every question the windows ask the user through a standard dialog: file choosers, the folder chooser
// and message boxes. Windows hold a reference to one; the program passes the real dialogs, tests pass
// a subclass that answers from a script.
class UserDialogs {
public:
    virtual ~UserDialogs() = default;

    // An empty text means the user cancelled.
    virtual QString openFileName(QWidget* parent, const QString& caption, const QString& dir,
                                 const QString& filter) = 0;
    // defaultSuffix is appended when the user types a name without one (no leading dot).
    virtual QString saveFileName(QWidget* parent, const QString& caption, const QString& dir,
                                 const QString& filter, const QString& defaultSuffix) = 0;
    virtual QString existingDirectory(QWidget* parent, const QString& caption, const QString& dir) = 0;

    virtual void showError(QWidget* parent, const QString& text) = 0;
    virtual void showInformation(QWidget* parent, const QString& text) = 0;
};

// The platform's own dialogs.
class StandardDialogs : public UserDialogs {
public:
    QString openFileName(QWidget* parent, const QString& caption, const QString& dir,
                         const QString& filter) override;
    QString saveFileName(QWidget* parent, const QString& caption, const QString& dir, const QString& filter,
                         const QString& defaultSuffix) override;
    QString existingDirectory(QWidget* parent, const QString& caption, const QString& dir) override;

    void showError(QWidget* parent, const QString& text) override;
    void showInformation(QWidget* parent, const QString& text) override;
};

}  // namespace varrow
