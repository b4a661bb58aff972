#include "core/records/hashtable.h"

#include <cstdlib>

namespace varrow {

Hashtable::Hashtable(int32_t bucketCount) { setBucketCount(bucketCount); }

int32_t Hashtable::hash(int32_t key) const {
    // The remainder keeps the key's sign; its absolute value is the bucket.
    return std::abs(key % bucketCount());
}

void* Hashtable::get(int32_t key) const {
    for (int32_t n = m_heads[static_cast<size_t>(hash(key))]; n != noNode; n = m_nodes[static_cast<size_t>(n)].next)
        if (m_nodes[static_cast<size_t>(n)].key == key) return m_nodes[static_cast<size_t>(n)].value;
    return nullptr;
}

void* Hashtable::put(int32_t key, void* value) {
    int32_t& head = m_heads[static_cast<size_t>(hash(key))];
    for (int32_t n = head; n != noNode; n = m_nodes[static_cast<size_t>(n)].next) {
        Node& node = m_nodes[static_cast<size_t>(n)];
        if (node.key == key) {
            void* previous = node.value;
            node.value = value;
            return previous;
        }
    }
    m_nodes.push_back(Node{key, value, head});
    head = static_cast<int32_t>(m_nodes.size()) - 1;
    return nullptr;
}

void Hashtable::clear() {
    m_nodes.clear();
    m_heads.assign(m_heads.size(), noNode);
}

void Hashtable::setBucketCount(int32_t bucketCount) {
    m_nodes.clear();
    m_heads.assign(static_cast<size_t>(bucketCount <= 0 ? 1 : bucketCount), noNode);
}

}  // namespace varrow
