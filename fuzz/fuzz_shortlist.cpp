// Reads arbitrary bytes as a shortlist file; every failure must be a load error with its message.
#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <memory>

#include "export/FMShortListFile.h"
#include "savefile/FMFileStream.h"
#include "savefile/LoadErrors.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    varrow::TFMShortListFile shortlist;
    varrow::TFMFileStream stream(std::make_unique<varrow::TMemorySource>(
        QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size))));
    try {
        shortlist.LoadFromStream(stream);
    } catch (const varrow::EVarrowError& e) {
        if (e.Message().isEmpty()) __builtin_trap();
    }
    return 0;
}
