#include "core/records/hashtable.h"

#include <QRandomGenerator>

namespace varrow {

namespace {

uint32_t runSeed() {
    static const uint32_t seed = QRandomGenerator::system()->generate();
    return seed;
}

// The finaliser of MurmurHash3: every bit of the key reaches every bit of the result.
uint32_t mix(uint32_t h) {
    h ^= h >> 16;
    h *= 0x85EBCA6Bu;
    h ^= h >> 13;
    h *= 0xC2B2AE35u;
    h ^= h >> 16;
    return h;
}

}  // namespace

Hashtable::Hashtable(int32_t bucketCount) : m_seed(runSeed()) { setBucketCount(bucketCount); }

int32_t Hashtable::hash(int32_t key) const {
    const uint32_t h = mix(static_cast<uint32_t>(key) ^ m_seed);
    // Multiply-shift maps the mixed value onto the buckets without a division.
    return static_cast<int32_t>((uint64_t{h} * static_cast<uint32_t>(bucketCount())) >> 32);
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
