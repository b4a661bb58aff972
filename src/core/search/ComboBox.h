#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <utility>
#include <vector>

#include "search/CollatedOrder.h"

namespace varrow {

// A drop-down list of fixed texts. A criterion that reads it is set only while an item is selected.
class TComboBox {
public:
    explicit TComboBox(QStringList items) : FItems(std::move(items)) {}

    const QStringList& Items() const { return FItems; }
    int32_t ItemIndex() const { return FItemIndex; }
    // An index outside the list selects nothing.
    void SetItemIndex(int32_t index) { FItemIndex = index >= 0 && index < FItems.size() ? index : -1; }
    // The first item with exactly this text, or -1.
    int32_t IndexOf(const QString& text) const { return static_cast<int32_t>(FItems.indexOf(text)); }
    // The selected item's text; empty when nothing is selected.
    QString Text() const { return FItemIndex >= 0 ? FItems[FItemIndex] : QString(); }

private:
    QStringList FItems;
    int32_t FItemIndex = -1;
};

// A drop-down list whose items carry a record of the loaded game, kept in the order of the user's
// locale whatever the order they are given in.
template <class T>
class TRecordComboBox {
public:
    struct TItem {
        QString Text;
        T* Record;
    };

    const std::vector<TItem>& Items() const { return FItems; }
    int32_t Count() const { return static_cast<int32_t>(FItems.size()); }
    int32_t ItemIndex() const { return FItemIndex; }
    void SetItemIndex(int32_t index) { FItemIndex = index >= 0 && index < Count() ? index : -1; }
    // The record of the selected item; nullptr when nothing is selected.
    T* Selected() const { return FItemIndex >= 0 ? FItems[static_cast<size_t>(FItemIndex)].Record : nullptr; }
    // The first item in the list's order with exactly this text, or -1.
    int32_t IndexOf(const QString& text) const {
        for (size_t i = 0; i < FItems.size(); ++i)
            if (FItems[i].Text == text) return static_cast<int32_t>(i);
        return -1;
    }

    // Replaces the items, sorted by text; items of equal text keep their given order. Nothing is
    // selected afterwards.
    void Assign(const std::vector<TItem>& items) {
        std::vector<QString> texts;
        texts.reserve(items.size());
        for (const TItem& item : items) texts.push_back(item.Text);
        FItems.clear();
        FItems.reserve(items.size());
        for (size_t position : CollatedOrder(texts)) FItems.push_back(items[position]);
        FItemIndex = -1;
    }
    void Clear() {
        FItems.clear();
        FItemIndex = -1;
    }

private:
    std::vector<TItem> FItems;
    int32_t FItemIndex = -1;
};

}  // namespace varrow
