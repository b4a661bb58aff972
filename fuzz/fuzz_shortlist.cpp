// Reads arbitrary bytes as a shortlist file; every failure must be a load error with its message.
#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "core/base/errors.h"
#include "core/io/filestream.h"
#include "core/io/shortlistfile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    varrow::ShortlistFile shortlist;
    varrow::FileStream stream(std::make_unique<varrow::MemorySource>(
        QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size))));
    try {
        shortlist.loadFromStream(stream);
    } catch (const varrow::VarrowError& e) {
        if (e.message().isEmpty()) std::abort();
    }
    return 0;
}
