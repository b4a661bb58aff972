#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace fmwriter {

// A shortlist file (*.slf). The defaults give a well-formed file; the other fields make damaged ones.
struct ShortlistRecord {
    int32_t gameId = 0;
    QString name{};  // the file's own name without folder and extension
    std::vector<int32_t> uniqueIds{};
    QByteArray magic = QByteArray("\x02\x01\x66\x6C\x73\x2E\x01\x00\x00", 9);
    uint8_t markerByte = 1;                // the byte after the magic
    std::optional<int32_t> storedCount{};  // player count written in place of the real one
    bool closingByte = true;               // the 00 that ends the file
};

QByteArray shortlistBytes(const ShortlistRecord& layout);

}  // namespace fmwriter
