#include "core/search/criteriafile.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <cerrno>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "core/io/outputfile.h"
#include "core/search/searchcriteria.h"

namespace varrow {

namespace {

using C = SearchCriteria;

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
    int32_t itemOf(const QJsonValue& value, const Combo& combo) const {
        if (value.isNull()) return -1;
        if (!value.isString()) wrongType("an item's text or null");
        const int32_t index = combo.indexOf(value.toString());
        if (index == -1)
            throw CriteriaItemError(QStringLiteral("No item \"%1\" in %2.").arg(value.toString(), m_key));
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
    return index == -1 ? QJsonValue(QJsonValue::Null) : QJsonValue(text);
}

FileControl comboControl(QString key, ChoiceField C::*field) {
    return {std::move(key),
            [field](const ValueReader& r, const QJsonValue& v, C& c) {
                (c.*field).setItemIndex(r.itemOf(v, c.*field));
            },
            [field](const C& c) { return itemText((c.*field).itemIndex(), (c.*field).text()); }};
}

template <class T>
FileControl recordComboControl(QString key, RecordChoiceField<T> C::*field) {
    return {std::move(key),
            [field](const ValueReader& r, const QJsonValue& v, C& c) {
                (c.*field).setItemIndex(r.itemOf(v, c.*field));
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
                       [](const C& c) { return QJsonValue(c.edName); }});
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

const FileControl* findControl(const QString& key) {
    for (const FileControl& control : fileControls())
        if (control.key == key) return &control;
    return nullptr;
}

}  // namespace

void readCriteria(const QByteArray& json, const QString& sourceName, SearchCriteria& criteria) {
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

    SearchCriteria read = criteria;
    read.reset();
    const QJsonObject object = document.object();
    for (auto it = object.begin(); it != object.end(); ++it) {
        const QString key = it.key();
        const FileControl* control = findControl(key);
        if (!control)
            throw CriteriaArgumentError(
                QStringLiteral("Unknown key \"%1\" in the criteria file \"%2\".").arg(key, sourceName));
        control->read(ValueReader(sourceName, key), it.value(), read);
    }
    criteria = std::move(read);
}

void loadCriteriaFile(const QString& fileName, SearchCriteria& criteria) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw CriteriaArgumentError(
            QStringLiteral("Cannot read the criteria file \"%1\": %2").arg(fileName, file.errorString()));
    readCriteria(file.readAll(), fileName, criteria);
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
