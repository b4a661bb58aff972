#include "gui/widgets/integercombobox.h"

#include <utility>
#include <vector>

namespace varrow {

IntegerComboBox::IntegerComboBox(QWidget* parent) : QComboBox(parent) {}

void IntegerComboBox::setSorted(bool sorted) {
    if (m_sorted == sorted) return;
    m_sorted = sorted;
    if (!m_sorted || count() < 2) return;
    // Re-insert in order; the selected entry stays selected.
    const int32_t selected = selectedId();
    const bool hadSelection = currentIndex() >= 0;
    std::vector<std::pair<QString, int32_t>> entries;
    for (int i = 0; i < count(); ++i) entries.emplace_back(itemText(i), itemData(i).toInt());
    const QSignalBlocker blocker(this);
    clear();
    m_sorted = true;
    for (const auto& [text, id] : entries) addItem(text, id);
    if (hadSelection) selectId(selected);
}

void IntegerComboBox::addItem(const QString& text, int32_t id) {
    int row = count();
    if (m_sorted) {
        // After every entry that sorts before or equal to the text, so equal texts keep their order.
        row = 0;
        while (row < count() && QString::localeAwareCompare(itemText(row), text) <= 0) ++row;
    }
    const bool nothingSelected = currentIndex() < 0;
    insertItem(row, text, id);
    if (nothingSelected) setCurrentIndex(-1);
}

void IntegerComboBox::selectId(int32_t id) {
    setCurrentIndex(findData(id));
}

int32_t IntegerComboBox::selectedId() const {
    const int row = currentIndex();
    return row < 0 ? -1 : itemData(row).toInt();
}

}  // namespace varrow
