#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/search/collatedorder.h"

namespace varrow {

// A drop-down list of fixed texts. A criterion that reads it is set only while an item is selected.
class ChoiceField {
public:
    explicit ChoiceField(QStringList items) : m_items(std::move(items)) {}

    const QStringList& items() const { return m_items; }
    int32_t itemIndex() const { return m_itemIndex; }
    // An index outside the list selects nothing.
    void setItemIndex(int32_t index) { m_itemIndex = index >= 0 && index < m_items.size() ? index : -1; }
    // The first item with exactly this text, or -1.
    int32_t indexOf(const QString& text) const { return static_cast<int32_t>(m_items.indexOf(text)); }
    // The selected item's text; empty when nothing is selected.
    QString text() const { return m_itemIndex >= 0 ? m_items[m_itemIndex] : QString(); }

private:
    QStringList m_items;
    int32_t m_itemIndex = -1;
};

// A drop-down list whose items carry a record of the loaded game, kept in the order of the user's
// locale whatever the order they are given in.
template <class T>
class RecordChoiceField {
public:
    struct Item {
        QString text;
        T* record;
    };

    const std::vector<Item>& items() const { return m_items; }
    int32_t count() const { return static_cast<int32_t>(m_items.size()); }
    int32_t itemIndex() const { return m_itemIndex; }
    void setItemIndex(int32_t index) { m_itemIndex = index >= 0 && index < count() ? index : -1; }
    // The record of the selected item; nullptr when nothing is selected.
    T* selected() const {
        return m_itemIndex >= 0 ? m_items[static_cast<size_t>(m_itemIndex)].record : nullptr;
    }
    // The first item in the list's order with exactly this text, or -1.
    int32_t indexOf(const QString& text) const {
        for (size_t i = 0; i < m_items.size(); ++i)
            if (m_items[i].text == text) return static_cast<int32_t>(i);
        return -1;
    }

    // Replaces the items, sorted by text; items of equal text keep their given order. Nothing is
    // selected afterwards.
    void assign(const std::vector<Item>& items) {
        std::vector<QString> texts;
        texts.reserve(items.size());
        for (const Item& item : items) texts.push_back(item.text);
        m_items.clear();
        m_items.reserve(items.size());
        for (size_t position : collatedOrder(texts)) m_items.push_back(items[position]);
        m_itemIndex = -1;
    }
    void clear() {
        m_items.clear();
        m_itemIndex = -1;
    }

private:
    std::vector<Item> m_items;
    int32_t m_itemIndex = -1;
};

}  // namespace varrow
