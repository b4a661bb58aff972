/*
 * Converts the search criteria to and from a JSON object that holds one key per control. A single
 * table pairs each key with a function that reads its value and one that writes it, so loading and
 * saving cover the same set of controls. Reading parses the text, finds the control for each key
 * and fills a working copy, which replaces the caller's criteria only after the last key has
 * succeeded. Bad input raises an error that names the file, the key or the item.
 */
#include "search/CriteriaFile.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QSaveFile>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "search/SearchCriteria.h"

namespace varrow {

namespace {

using C = TSearchCriteria;

// Takes the value of one key, raising the error that names the key and the file.
class TValueReader {
public:
    // Keeps references, not copies, so both strings must outlive the reader; ReadCriteria uses it
    // within one call.
    TValueReader(const QString& sourceName, const QString& key) : FSource(sourceName), FKey(key) {}

    QString String(const QJsonValue& value) const {
        if (!value.isString()) WrongType("a string");
        return value.toString();
    }
    int32_t Integer(const QJsonValue& value) const {
        const double number = value.toDouble();
        // JSON numbers arrive as doubles. 3.0 passes, 2.5 fails the trunc test and 2147483648
        // fails the range test; checking the range first matters because casting a double that
        // does not fit is undefined.
        if (!value.isDouble() || std::trunc(number) != number ||
            number < std::numeric_limits<int32_t>::min() || number > std::numeric_limits<int32_t>::max())
            WrongType("a whole number");
        return static_cast<int32_t>(number);
    }
    bool Boolean(const QJsonValue& value) const {
        if (!value.isBool()) WrongType("true or false");
        return value.toBool();
    }
    // The position of the first item in the list's order with the text; -1 for null.
    template <class Combo>
    int32_t Item(const QJsonValue& value, const Combo& combo) const {
        // The counterpart of ItemText, which writes null when nothing is selected.
        if (value.isNull()) return -1;
        if (!value.isString()) WrongType("an item's text or null");
        const int32_t index = combo.IndexOf(value.toString());
        // Null has already returned, so -1 here can only mean that the list has no such text.
        if (index == -1)
            throw ECriteriaItemError(QStringLiteral("No item \"%1\" in %2.").arg(value.toString(), FKey));
        return index;
    }

private:
    [[noreturn]] void WrongType(const char* wanted) const {
        throw ECriteriaArgumentError(QStringLiteral("The key \"%1\" in the criteria file \"%2\" needs %3.")
                                         .arg(FKey, FSource, QLatin1String(wanted)));
    }

    const QString& FSource;
    const QString& FKey;
};

// One control of the window as the file holds it: its key, how its value is taken and how it is given.
struct TFileControl {
    // The key is matched exactly, case included, so changing one makes files saved with the old
    // key fail as unknown.
    QString Key;
    std::function<void(const TValueReader&, const QJsonValue&, C&)> Read;
    std::function<QJsonValue(const C&)> Write;
};

// The lambdas capture a pointer to member instead of an object, so one table serves whichever
// criteria are passed in.
TFileControl SpinControl(QString key, TSpinEdit C::*field) {
    return {std::move(key),
            [field](const TValueReader& r, const QJsonValue& v, C& c) { (c.*field).SetValue(r.Integer(v)); },
            [field](const C& c) { return QJsonValue((c.*field).Value()); }};
}

TFileControl CheckControl(QString key, bool C::*field) {
    return {std::move(key),
            [field](const TValueReader& r, const QJsonValue& v, C& c) { c.*field = r.Boolean(v); },
            [field](const C& c) { return QJsonValue(c.*field); }};
}

// Null keeps "nothing selected" apart from a selected item whose text is empty.
QJsonValue ItemText(int32_t index, const QString& text) {
    return index == -1 ? QJsonValue(QJsonValue::Null) : QJsonValue(text);
}

// The file holds the item's text, not its index, so it still fits when the list is reordered. Of
// two items with the same text, reading back selects the first.
TFileControl ComboControl(QString key, TComboBox C::*field) {
    return {std::move(key),
            [field](const TValueReader& r, const QJsonValue& v, C& c) {
                (c.*field).SetItemIndex(r.Item(v, c.*field));
            },
            [field](const C& c) { return ItemText((c.*field).ItemIndex(), (c.*field).Text()); }};
}

template <class T>
TFileControl RecordComboControl(QString key, TRecordComboBox<T> C::*field) {
    return {std::move(key),
            [field](const TValueReader& r, const QJsonValue& v, C& c) {
                (c.*field).SetItemIndex(r.Item(v, c.*field));
            },
            [field](const C& c) {
                const TRecordComboBox<T>& combo = c.*field;
                const int32_t index = combo.ItemIndex();
                // The test for -1 must come before the lookup: cast to size_t it would index far
                // past the end of the items.
                return ItemText(index,
                                index == -1 ? QString() : combo.Items()[static_cast<size_t>(index)].Text);
            }};
}

// Every control of the window, in the window's order of groups.
const std::vector<TFileControl>& FileControls() {
    // Built once, on the first call, and constant from then on, so the pointers FindControl
    // returns stay valid.
    static const std::vector<TFileControl> controls = [] {
        std::vector<TFileControl> all;
        all.push_back({QStringLiteral("edName"),
                       [](const TValueReader& r, const QJsonValue& v, C& c) { c.edName = r.String(v); },
                       [](const C& c) { return QJsonValue(c.edName); }});
        all.push_back(RecordComboControl(QStringLiteral("cmbNation"), &C::cmbNation));
        all.push_back(RecordComboControl(QStringLiteral("cmbBased"), &C::cmbBased));
        all.push_back(RecordComboControl(QStringLiteral("cmbDivision"), &C::cmbDivision));
        for (const TSpinControl& spin : SpinControls)
            all.push_back(SpinControl(QLatin1String(spin.Name), spin.Field));
        for (const TCheckControl& check : CheckControls)
            all.push_back(CheckControl(QLatin1String(check.Name), check.Field));
        for (const TComboControl& combo : ComboControls)
            all.push_back(ComboControl(QLatin1String(combo.Name), combo.Field));
        for (const TAttributeCriterion& attribute : AttributeCriteria) {
            all.push_back(SpinControl(MinControlName(attribute), attribute.Min));
            all.push_back(SpinControl(MaxControlName(attribute), attribute.Max));
        }
        return all;
    }();
    return controls;
}

const TFileControl* FindControl(const QString& key) {
    for (const TFileControl& control : FileControls())
        if (control.Key == key) return &control;
    return nullptr;
}

}  // namespace

void ReadCriteria(const QByteArray& json, const QString& sourceName, TSearchCriteria& criteria) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    // An empty file ends here too, because empty text is not valid JSON.
    if (error.error != QJsonParseError::NoError)
        throw ECriteriaArgumentError(
            QStringLiteral("The criteria file \"%1\" is not valid JSON: %2 at offset %3.")
                .arg(sourceName, error.errorString())
                .arg(error.offset));
    if (!document.isObject())
        throw ECriteriaArgumentError(
            QStringLiteral("The criteria file \"%1\" must hold one JSON object.").arg(sourceName));

    // Working on a copy leaves the caller's criteria untouched when a later key throws. The copy
    // also brings the caller's combo box lists, in which Item looks up the texts.
    TSearchCriteria read = criteria;
    // A key the file leaves out ends up with its reset value, not with what the caller had set
    // before.
    read.Reset();
    const QJsonObject object = document.object();
    for (auto it = object.begin(); it != object.end(); ++it) {
        const QString key = it.key();
        const TFileControl* control = FindControl(key);
        // An unknown key stops the load instead of being skipped, so a misspelt key cannot
        // silently drop a criterion.
        if (!control)
            throw ECriteriaArgumentError(
                QStringLiteral("Unknown key \"%1\" in the criteria file \"%2\".").arg(key, sourceName));
        control->Read(TValueReader(sourceName, key), it.value(), read);
    }
    criteria = std::move(read);
}

void LoadCriteriaFile(const QString& fileName, TSearchCriteria& criteria) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw ECriteriaArgumentError(
            QStringLiteral("Cannot read the criteria file \"%1\": %2").arg(fileName, file.errorString()));
    // The file name doubles as the source name in the error messages.
    ReadCriteria(file.readAll(), fileName, criteria);
}

QByteArray WriteCriteria(const TSearchCriteria& criteria) {
    QJsonObject object;
    // QJsonObject keeps its keys sorted, so the file lists them alphabetically and not in table
    // order.
    for (const TFileControl& control : FileControls()) object.insert(control.Key, control.Write(criteria));
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

void SaveCriteriaFile(const QString& fileName, const TSearchCriteria& criteria) {
    QSaveFile file(fileName);
    const QByteArray json = WriteCriteria(criteria);
    // QSaveFile writes to a temporary file and replaces the target on commit, so a failed open, a
    // short write or a failed commit leaves an existing file as it was. The tests run in this
    // order and stop at the first failure.
    if (!file.open(QIODevice::WriteOnly) || file.write(json) != json.size() || !file.commit())
        throw ECriteriaArgumentError(
            QStringLiteral("Cannot write the criteria file \"%1\": %2").arg(fileName, file.errorString()));
}

}  // namespace varrow
