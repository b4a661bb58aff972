#include "core/search/criteriafile.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QSet>
#include <cerrno>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "core/base/jsontext.h"
#include "core/io/outputfile.h"
#include "core/search/searchcriteria.h"

namespace varrow {

namespace {

using C = SearchCriteria;

// The longest text of the file a message quotes.
constexpr qsizetype ShownTextLength = 100;

// A text of the file as a message quotes it: control characters escaped, so that none reaches a
// terminal or cuts the message short, and a long text cut.
QString shownText(const QString& text) {
    QString shown;
    for (qsizetype i = 0; i < text.size() && shown.size() < ShownTextLength; ++i) {
        const QChar c = text[i];
        const bool pair = c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        const QChar::Category category = c.category();
        if (pair) {
            shown += c;
            shown += text[++i];
        } else if (category == QChar::Other_Control || category == QChar::Other_Format ||
                   category == QChar::Other_Surrogate || category == QChar::Separator_Line ||
                   category == QChar::Separator_Paragraph) {
            shown += QStringLiteral("\\u%1").arg(uint(c.unicode()), 4, 16, QLatin1Char('0'));
        } else {
            shown += c;
        }
    }
    if (shown.size() >= ShownTextLength && text.size() > ShownTextLength) shown += QStringLiteral("...");
    return shown;
}

QString tooLargeMessage(const QString& fileName) {
    return QStringLiteral(
               "The criteria file \"%1\" is larger than %2 bytes (1 MiB); a criteria file is a few KB.")
        .arg(fileName)
        .arg(MaxCriteriaFileSize);
}

// The caption of each list as the window labels it; the lists of the game's items come first.
// clang-format off
constexpr ListCaption ListCaptions[] = {
    {"cmbNation",         "Nation",          true},
    {"cmbBased",          "Based",           true},
    {"cmbDivision",       "Division",        true},
    {"cmbContract",       "Contract",        false},
    {"cmbTransferStatus", "Transfer Status", false},
    {"cmbSquadStatus",    "Squad Status",    false},
    {"cmbContractType",   "Contract Type",   false},
};
// clang-format on

const ListCaption& listCaption(const QString& key) {
    for (const ListCaption& caption : ListCaptions)
        if (key == QLatin1String(caption.key)) return caption;
    Q_UNREACHABLE();
}

// Takes the value of one key, raising the error that names the key and the file.
class ValueReader {
public:
    ValueReader(const QString& sourceName, const QString& key) : m_source(sourceName), m_key(key) {}

    QString string(const QJsonValue& value) const {
        if (!value.isString()) wrongType("a string");
        return value.toString();
    }
    int32_t integer(const QJsonValue& value) const {
        const double number = value.toDouble();
        if (!value.isDouble() || std::trunc(number) != number ||
            number < std::numeric_limits<int32_t>::min() || number > std::numeric_limits<int32_t>::max())
            wrongType("a whole number");
        return static_cast<int32_t>(number);
    }
    bool boolean(const QJsonValue& value) const {
        if (!value.isBool()) wrongType("true or false");
        return value.toBool();
    }
    // The position of the first item in the list's order with the text; -1 for null.
    template <class Combo>
    int32_t itemOf(const QJsonValue& value, const Combo& combo, const ListCaption& caption) const {
        if (value.isNull()) return -1;
        if (!value.isString()) wrongType("an item's text or null");
        const int32_t index = combo.indexOf(value.toString());
        if (index == -1) throw CriteriaItemError(criteriaItemMessage(caption, value.toString(), m_source));
        return index;
    }

private:
    [[noreturn]] void wrongType(const char* wanted) const {
        throw CriteriaArgumentError(QStringLiteral("The key \"%1\" in the criteria file \"%2\" needs %3.")
                                        .arg(m_key, m_source, QLatin1String(wanted)));
    }

    const QString& m_source;
    const QString& m_key;
};

// One control of the window as the file holds it: its key, how its value is taken and how it is given.
struct FileControl {
    QString key;
    std::function<void(const ValueReader&, const QJsonValue&, C&)> read;
    std::function<QJsonValue(const C&)> write;
};

FileControl spinControl(QString key, IntegerField C::*field) {
    return {std::move(key),
            [field](const ValueReader& r, const QJsonValue& v, C& c) { (c.*field).setValue(r.integer(v)); },
            [field](const C& c) { return QJsonValue((c.*field).value()); }};
}

FileControl checkControl(QString key, bool C::*field) {
    return {std::move(key),
            [field](const ValueReader& r, const QJsonValue& v, C& c) { c.*field = r.boolean(v); },
            [field](const C& c) { return QJsonValue(c.*field); }};
}

QJsonValue itemText(int32_t index, const QString& text) {
    return index == -1 ? QJsonValue(QJsonValue::Null) : QJsonValue(withPairedSurrogates(text));
}

FileControl comboControl(QString key, ChoiceField C::*field) {
    const ListCaption& caption = listCaption(key);
    return {std::move(key),
            [field, &caption](const ValueReader& r, const QJsonValue& v, C& c) {
                (c.*field).setItemIndex(r.itemOf(v, c.*field, caption));
            },
            [field](const C& c) { return itemText((c.*field).itemIndex(), (c.*field).text()); }};
}

template <class T>
FileControl recordComboControl(QString key, RecordChoiceField<T> C::*field) {
    const ListCaption& caption = listCaption(key);
    return {std::move(key),
            [field, &caption](const ValueReader& r, const QJsonValue& v, C& c) {
                (c.*field).setItemIndex(r.itemOf(v, c.*field, caption));
            },
            [field](const C& c) {
                const RecordChoiceField<T>& combo = c.*field;
                const int32_t index = combo.itemIndex();
                return itemText(index,
                                index == -1 ? QString() : combo.items()[static_cast<size_t>(index)].text);
            }};
}

// Every control of the window, in the window's order of groups.
const std::vector<FileControl>& fileControls() {
    static const std::vector<FileControl> controls = [] {
        std::vector<FileControl> all;
        all.push_back({QStringLiteral("edName"),
                       [](const ValueReader& r, const QJsonValue& v, C& c) { c.edName = r.string(v); },
                       [](const C& c) { return QJsonValue(withPairedSurrogates(c.edName)); }});
        all.push_back(recordComboControl(QStringLiteral("cmbNation"), &C::cmbNation));
        all.push_back(recordComboControl(QStringLiteral("cmbBased"), &C::cmbBased));
        all.push_back(recordComboControl(QStringLiteral("cmbDivision"), &C::cmbDivision));
        for (const SpinControl& spin : SpinControls)
            all.push_back(spinControl(QLatin1String(spin.name), spin.field));
        for (const CheckControl& check : CheckControls)
            all.push_back(checkControl(QLatin1String(check.name), check.field));
        for (const ComboControl& combo : ComboControls)
            all.push_back(comboControl(QLatin1String(combo.name), combo.field));
        for (const AttributeCriterion& attribute : AttributeCriteria) {
            all.push_back(spinControl(minControlName(attribute), attribute.min));
            all.push_back(spinControl(maxControlName(attribute), attribute.max));
        }
        return all;
    }();
    return controls;
}

// The keys of the object the text holds, in the file's order, repeats included. The text has been
// parsed as one JSON object already: only its top level is walked here.
QStringList objectKeys(const QByteArray& json) {
    QStringList keys;
    const qsizetype size = json.size();
    qsizetype at = json.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    const auto skipSpace = [&] {
        while (at < size && (json[at] == ' ' || json[at] == '\t' || json[at] == '\n' || json[at] == '\r'))
            ++at;
    };
    // From an opening quote to past its closing quote.
    const auto skipString = [&] {
        for (++at; at < size && json[at] != '"'; ++at)
            if (json[at] == '\\') ++at;
        ++at;
    };
    skipSpace();
    ++at;  // the object's brace
    while (at < size) {
        skipSpace();
        if (at >= size || json[at] != '"') break;  // the end of an empty object
        const qsizetype start = at;
        skipString();
        // The parser undoes the escapes of the key as written.
        keys << QJsonDocument::fromJson('[' + json.mid(start, at - start) + ']').array().at(0).toString();
        // The value: up to the comma or brace that closes it at the top level.
        int depth = 0;
        for (; at < size; ++at) {
            const char c = json[at];
            if (c == '"') {
                skipString();
                --at;
            } else if (c == '{' || c == '[') {
                ++depth;
            } else if (c == '}' || c == ']') {
                if (depth-- == 0) break;
            } else if (c == ',' && depth == 0) {
                break;
            }
        }
        if (at >= size || json[at] != ',') break;
        ++at;
    }
    return keys;
}

const FileControl* findControl(const QString& key) {
    for (const FileControl& control : fileControls())
        if (control.key == key) return &control;
    return nullptr;
}

}  // namespace

void readCriteria(const QByteArray& json, const QString& sourceName, SearchCriteria& criteria) {
    if (json.size() > MaxCriteriaFileSize) throw CriteriaArgumentError(tooLargeMessage(sourceName));
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        throw CriteriaArgumentError(
            QStringLiteral("The criteria file \"%1\" is not valid JSON: %2 at offset %3.")
                .arg(sourceName, error.errorString())
                .arg(error.offset));
    if (!document.isObject())
        throw CriteriaArgumentError(
            QStringLiteral("The criteria file \"%1\" must hold one JSON object.").arg(sourceName));

    // A JSON object keeps the last of two equal keys: the file's keys are checked in their order
    // first, so that neither a repeated key nor an unknown one passes unnoticed.
    QSet<QString> seen;
    for (const QString& key : objectKeys(json)) {
        if (!findControl(key))
            throw CriteriaArgumentError(QStringLiteral("Unknown key \"%1\" in the criteria file \"%2\".")
                                            .arg(shownText(key), sourceName));
        if (seen.contains(key))
            throw CriteriaArgumentError(
                QStringLiteral("The key \"%1\" is given twice in the criteria file \"%2\".")
                    .arg(shownText(key), sourceName));
        seen.insert(key);
    }

    SearchCriteria read = criteria;
    read.reset();
    const QJsonObject object = document.object();
    for (auto it = object.begin(); it != object.end(); ++it) {
        const QString key = it.key();
        findControl(key)->read(ValueReader(sourceName, key), it.value(), read);
    }
    criteria = std::move(read);
}

void loadCriteriaFile(const QString& fileName, SearchCriteria& criteria) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw CriteriaArgumentError(
            QStringLiteral("Cannot read the criteria file \"%1\": %2").arg(fileName, file.errorString()));
    // At most one byte over the limit, which is enough to refuse the file: a device or a pipe that
    // never ends is read no further.
    QByteArray json;
    while (json.size() <= MaxCriteriaFileSize) {
        const QByteArray part = file.read(MaxCriteriaFileSize + 1 - json.size());
        if (part.isEmpty()) break;
        json += part;
    }
    if (file.error() != QFileDevice::NoError)
        throw CriteriaArgumentError(
            QStringLiteral("Cannot read the criteria file \"%1\": %2").arg(fileName, file.errorString()));
    readCriteria(json, fileName, criteria);
}

QString criteriaItemMessage(const ListCaption& list, const QString& item, const QString& fileName) {
    return QStringLiteral("%1 \"%2\" is not %3 (criteria file %4)")
        .arg(QLatin1String(list.caption), shownText(item),
             list.gameItems ? QStringLiteral("in this game") : QStringLiteral("in the list"), fileName);
}

QByteArray writeCriteria(const SearchCriteria& criteria) {
    QJsonObject object;
    for (const FileControl& control : fileControls()) object.insert(control.key, control.write(criteria));
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

void saveCriteriaFile(const QString& fileName, const SearchCriteria& criteria) {
    const QByteArray json = writeCriteria(criteria);
    OutputFile file(fileName);
    try {
        file.open();
        errno = 0;
        const bool written = file.device().write(json) == json.size();
        if (!written) {
            const QString reason = failureReason(file.device(), errno);
            throw WriteError(writeFailedMessage(fileName, reason), reason);
        }
        file.commit();
    } catch (const WriteError& e) {
        throw CriteriaArgumentError(
            QStringLiteral("Cannot write the criteria file \"%1\": %2").arg(fileName, e.reason()));
    }
}

}  // namespace varrow
