#pragma once

#include <QString>
#include <QStringList>

namespace varrow {

// A list of strings that joins them with a separator; the player window builds its composed lines with it.
class Tokenizer : public QStringList {
public:
    QString join(const QString& separator) const { return join(separator); }
};

}  // namespace varrow
