#pragma once

#include <QComboBox>
#include <QStringList>

namespace varrow {

// A list of the criteria window that the user may also type into: typing completes an item's text,
// but the criterion is set only while the text is exactly that of an item of the list.
class CriteriaComboBox : public QComboBox {
    Q_OBJECT

public:
    explicit CriteriaComboBox(QWidget* parent = nullptr);

    // Replaces the items; nothing is selected afterwards.
    void setItems(const QStringList& items);
    // The item the text names, -1 when it names none (or is empty).
    int selectedIndex() const;
    // -1 empties the field.
    void selectIndex(int index);
};

}  // namespace varrow
