#pragma once

#include <QComboBox>
#include <cstdint>

namespace varrow {

// A drop-down list whose entries each carry an integer id; the caller selects and reads entries by id
// instead of by row. Unlike a plain QComboBox it never selects an entry on its own: a box filled from
// nothing shows no entry until an id is selected.
class IntegerComboBox : public QComboBox {
    Q_OBJECT

public:
    explicit IntegerComboBox(QWidget* parent = nullptr);

    // A sorted box keeps its entries in alphabetical order of their texts (the user's locale decides),
    // entries of equal text in the order they were added.
    bool isSorted() const { return m_sorted; }
    void setSorted(bool sorted);

    using QComboBox::addItem;
    // Adds an entry (in its alphabetical place when sorted), leaving the selection as it was.
    void addItem(const QString& text, int32_t id);

    // Selects the first entry that carries the id; nothing is selected when none does.
    void selectId(int32_t id);
    // The id of the selected entry, or -1 when nothing is selected.
    int32_t selectedId() const;

private:
    bool m_sorted = false;
};

}  // namespace varrow
