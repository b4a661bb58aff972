#pragma once

namespace varrow {

class FileStream;

// The transfer-info block inside club and nation records. Nothing of it is kept: it is read only to
// get past it, entry by entry, because each entry type has its own payload.
class TransferInfos {
public:
    // Raises the club corrupt-data error for an entry type without a known payload, whether the block
    // sits in a club or a nation record.
    static void loadFromStream(FileStream& stream);
};

}  // namespace varrow
