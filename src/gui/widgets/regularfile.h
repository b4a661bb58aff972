#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace varrow {

class UserDialogs;

// Why the window will not open this file: it exists and is no regular file (a named pipe or a device,
// whose reading could block the window for ever, or a folder). Empty for a regular file, a link to
// one, a missing file (its reader names it) and an empty name.
QString notRegularFileMessage(const QString& fileName);

// Whether the window may open every one of the files, which come from its settings, a file dialog or a
// drop; otherwise shows the error for the first that is no regular file and answers false.
bool regularFilesOrError(QWidget* parent, UserDialogs& dialogs, const QStringList& fileNames);

}  // namespace varrow
