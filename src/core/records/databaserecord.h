#pragma once

#include <cstdint>

namespace varrow {

class FileStream;

// One record of a game database table. Subclasses read their own fields first and then call the
// parent's loader, so the base pair rowID, uniqueID normally closes a record.
class DatabaseRecord {
public:
    virtual ~DatabaseRecord() = default;
    virtual void loadFromStream(FileStream& stream, int16_t version);

    int32_t rowID = 0;
    int32_t uniqueID = 0;
};

}  // namespace varrow
