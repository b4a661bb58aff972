/*
 * Sets up an editable combo box in which the text, not the index alone, decides what is selected,
 * and keeps the two in step when code replaces the items or selects one.
 */
#include "gui/search/criteriacombobox.h"

#include <QCompleter>
#include <QLineEdit>
#include <QSignalBlocker>

namespace varrow {

CriteriaComboBox::CriteriaComboBox(QWidget* parent) : QComboBox(parent) {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setMaxVisibleItems(16);
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(12);
    if (!completer()) setCompleter(new QCompleter(model(), this));
    completer()->setCompletionMode(QCompleter::PopupCompletion);
    completer()->setCaseSensitivity(Qt::CaseInsensitive);
    completer()->setFilterMode(Qt::MatchContains);
}

void CriteriaComboBox::setItems(const QStringList& items) {
    // Keeps listeners from seeing the states between the old and the new items.
    const QSignalBlocker blocker(this);
    clear();
    addItems(items);
    setCurrentIndex(-1);
    lineEdit()->clear();
}

int CriteriaComboBox::selectedIndex() const {
    const QString text = currentText();
    if (text.isEmpty()) return -1;
    // Items may share a text (two nations of one name); the one picked from the list counts.
    if (currentIndex() >= 0 && itemText(currentIndex()) == text) return currentIndex();
    // Typed text must match with its case: "spain" gives -1 for an item "Spain".
    return findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
}

void CriteriaComboBox::selectIndex(int index) {
    setCurrentIndex(index >= 0 && index < count() ? index : -1);
    // Typed text could still name an item, so it is emptied too.
    if (currentIndex() == -1) lineEdit()->clear();
}

}  // namespace varrow
