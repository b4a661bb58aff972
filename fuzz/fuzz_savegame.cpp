// Loads arbitrary bytes as a saved game. Every failure must be one of the load errors with its
// message: anything else (a crash, a sanitizer report, a hang, a huge allocation) is a finding.
#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "core/base/errors.h"
#include "core/game/savegamedatabase.h"
#include "core/io/filestream.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static varrow::SaveGameDatabase database;
    database.clearAll();
    varrow::FileStream stream(std::make_unique<varrow::MemorySource>(
        QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size))));
    try {
        database.loadFromStream(stream);
    } catch (const varrow::VarrowError& e) {
        if (e.message().isEmpty()) __builtin_trap();
    }
    return 0;
}
