#pragma once

#include <QString>
#include <QStringList>

namespace varrow {

// A list of strings that joins them with a separator; the player window builds its composed lines with it.
class TFMTokenizer : public QStringList {
public:
    QString Join(const QString& separator) const { return join(separator); }
};

}  // namespace varrow
