// Loads arbitrary bytes as a saved game. Every failure must be one of the load errors with its
// message: anything else (a crash, a sanitizer report, a hang, a huge allocation) is a finding.
#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <memory>

#include "database/FMSaveGameDatabase.h"
#include "savefile/FMFileStream.h"
#include "savefile/LoadErrors.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static varrow::TFMSaveGameDatabase database;
    database.ClearAll();
    varrow::TFMFileStream stream(std::make_unique<varrow::TMemorySource>(
        QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size))));
    try {
        database.LoadFromStream(stream);
    } catch (const varrow::EVarrowError& e) {
        if (e.Message().isEmpty()) __builtin_trap();
    }
    return 0;
}
