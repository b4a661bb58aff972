#pragma once

namespace varrow {

class TFMFileStream;

// The transfer-info block inside club and nation records. Nothing of it is kept: it is read only to
// get past it, entry by entry, because each entry type has its own payload.
class TFMTransferInfos {
public:
    // Raises the club corrupt-data error for an entry type without a known payload, whether the block
    // sits in a club or a nation record.
    static void LoadFromStream(TFMFileStream& stream);
};

}  // namespace varrow
