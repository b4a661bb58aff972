/*
 * Turns text into JSON string literals, repairing broken UTF-16 before Qt escapes it.
 */
#include "core/base/jsontext.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace varrow {

QString withPairedSurrogates(const QString& text) {
    QString result = text;
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar unit = text[i];
        // A valid pair is stepped over as one; a surrogate reaching the other branch is alone.
        // Replacement is one unit for one, so indexes match in both strings.
        if (unit.isHighSurrogate() && i + 1 < size && text[i + 1].isLowSurrogate())
            ++i;
        else if (unit.isSurrogate())
            result[i] = QChar::ReplacementCharacter;
    }
    return result;
}

QByteArray jsonString(const QString& text) {
    // A one-element array does the escaping; the brackets are cut off.
    const QByteArray array =
        QJsonDocument(QJsonArray{withPairedSurrogates(text)}).toJson(QJsonDocument::Compact);
    // For the text a, the array is ["a"], 5 bytes, and the middle 3 are kept.
    return array.mid(1, array.size() - 2);
}

}  // namespace varrow
