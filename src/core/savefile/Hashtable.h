#pragma once

#include <cstdint>
#include <vector>

namespace varrow {

// Integer-keyed table with chained buckets that the owner sizes; it never grows on its own. Every
// database table keeps one bucket per stored record, so lookups by unique id stay constant-time.
// Values are not owned.
class THashtable {
public:
    explicit THashtable(int32_t bucketCount = 1);

    int32_t Hash(int32_t key) const;
    void* Get(int32_t key) const;
    // Returns the value the key held before, or nullptr when the key is new.
    void* Put(int32_t key, void* value);
    void Clear();
    // Drops every entry (no rehash) and sets the new bucket count; 0 becomes 1.
    void SetBucketCount(int32_t bucketCount);

    int32_t BucketCount() const { return static_cast<int32_t>(FHeads.size()); }
    int32_t Count() const { return static_cast<int32_t>(FNodes.size()); }

private:
    static constexpr int32_t NoNode = -1;
    // Nodes live in one pool; a chain links them by pool position, newest first.
    struct Node {
        int32_t key;
        void* value;
        int32_t next;
    };
    std::vector<int32_t> FHeads;
    std::vector<Node> FNodes;
};

}  // namespace varrow
