/*
 * Chains entries through positions in one node pool: FHeads holds the newest node of a bucket, and
 * each node the next older one. Both vectors are therefore reset together, as a head left behind
 * would point at a dropped node.
 */
#include "savefile/Hashtable.h"

#include <cstdlib>

namespace varrow {

THashtable::THashtable(int32_t bucketCount) { SetBucketCount(bucketCount); }

// Taking the remainder first keeps abs from overflowing on the lowest key. With 5 buckets, -7
// leaves -2 and lands in bucket 2.
int32_t THashtable::Hash(int32_t key) const {
    // The remainder keeps the key's sign; its absolute value is the bucket.
    return std::abs(key % BucketCount());
}

void* THashtable::Get(int32_t key) const {
    for (int32_t n = FHeads[static_cast<size_t>(Hash(key))]; n != NoNode; n = FNodes[static_cast<size_t>(n)].next)
        if (FNodes[static_cast<size_t>(n)].key == key) return FNodes[static_cast<size_t>(n)].value;
    return nullptr;
}

void* THashtable::Put(int32_t key, void* value) {
    int32_t& head = FHeads[static_cast<size_t>(Hash(key))];
    for (int32_t n = head; n != NoNode; n = FNodes[static_cast<size_t>(n)].next) {
        Node& node = FNodes[static_cast<size_t>(n)];
        if (node.key == key) {
            void* previous = node.value;
            node.value = value;
            return previous;
        }
    }
    FNodes.push_back(Node{key, value, head});
    head = static_cast<int32_t>(FNodes.size()) - 1;
    return nullptr;
}

void THashtable::Clear() {
    FNodes.clear();
    FHeads.assign(FHeads.size(), NoNode);
}

void THashtable::SetBucketCount(int32_t bucketCount) {
    FNodes.clear();
    FHeads.assign(static_cast<size_t>(bucketCount <= 0 ? 1 : bucketCount), NoNode);
}

}  // namespace varrow
