#pragma once

#include <QByteArray>
#include <QString>

namespace varrow {

// The text with every unpaired UTF-16 surrogate replaced by U+FFFD. A saved game's names may hold
// one; written into JSON it would become an escape such as "\ud800", which strict readers refuse.
QString withPairedSurrogates(const QString& text);

// The text as a JSON string literal, quotes included, in UTF-8, unpaired surrogates replaced.
QByteArray jsonString(const QString& text);

}  // namespace varrow
