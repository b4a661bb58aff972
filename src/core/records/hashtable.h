#pragma once

#include <cstdint>
#include <vector>

namespace varrow {

// Integer-keyed table with chained buckets that the owner sizes; it never grows on its own. Every
// database table keeps one bucket per stored record, so lookups by unique id stay constant-time.
// Values are not owned.
//
// The keys come from files anybody can craft. A bucket taken straight from the key's remainder lets
// ids that are all multiples of the bucket count fall into one chain and turn a load quadratic, so
// the key is mixed with a seed drawn once per run before the bucket is taken.
class Hashtable {
public:
    explicit Hashtable(int32_t bucketCount = 1);

    // The bucket of a key, from 0 to bucketCount() - 1.
    int32_t hash(int32_t key) const;
    void* get(int32_t key) const;
    // Returns the value the key held before, or nullptr when the key is new.
    void* put(int32_t key, void* value);
    void clear();
    // Drops every entry (no rehash) and sets the new bucket count; 0 becomes 1.
    void setBucketCount(int32_t bucketCount);

    int32_t bucketCount() const { return static_cast<int32_t>(m_heads.size()); }
    int32_t count() const { return static_cast<int32_t>(m_nodes.size()); }

private:
    static constexpr int32_t noNode = -1;
    // Nodes live in one pool; a chain links them by pool position, newest first.
    struct Node {
        int32_t key;
        void* value;
        int32_t next;
    };
    uint32_t m_seed;
    std::vector<int32_t> m_heads;
    std::vector<Node> m_nodes;
};

}  // namespace varrow
