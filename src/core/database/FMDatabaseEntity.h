#pragma once

#include <cstdint>

namespace varrow {

class TFMFileStream;

// One record of a game database table. Subclasses read their own fields first and then call the
// parent's loader, so the base pair RowID, UniqueID normally closes a record.
class TFMDatabaseEntity {
public:
    virtual ~TFMDatabaseEntity() = default;
    virtual void LoadFromStream(TFMFileStream& stream, int16_t version);

    int32_t RowID = 0;
    int32_t UniqueID = 0;
};

}  // namespace varrow
