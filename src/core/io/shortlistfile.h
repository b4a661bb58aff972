#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace varrow {

class FileStream;

// A shortlist file (*.slf): the UniqueIDs of a list of players of one saved game. It knows nothing
// of players; the result list resolves the IDs against the loaded game.
class ShortlistFile {
public:
    // A header of the game's kind: 2, 1, "fls." (the extension backwards), version 1 as uint16, 0.
    static constexpr std::array<uint8_t, 9> shortlistMagic = {0x02, 0x01, 0x66, 0x6C, 0x73,
                                                              0x2E, 0x01, 0x00, 0x00};

    void add(int32_t uniqueID) { m_items.push_back(uniqueID); }
    void clear() { m_items.clear(); }
    int32_t count() const { return static_cast<int32_t>(m_items.size()); }
    // Raises std::out_of_range for a position outside 0 .. Count() - 1.
    int32_t item(int32_t position) const { return m_items.at(static_cast<size_t>(position)); }

    // Writes gameID and the items under the file's own name (without folder and extension). The
    // file is written beside the target and renamed over it only when complete, so a failed save
    // leaves an existing shortlist as it was. Raises AccessDeniedError when it cannot be written.
    void saveToFile(const QString& fileName) const;

    // Replaces the items with those of the file. gameID is not read back: a list made from another
    // saved game is resolved against the loaded one as it is. Raises AccessDeniedError when the file
    // cannot be opened and FileCorruptError when it is no shortlist or ends early; the items are
    // then empty.
    void loadFromFile(const QString& fileName);
    void loadFromStream(FileStream& stream);

    int32_t gameID = 0;

private:
    std::vector<int32_t> m_items;
};

}  // namespace varrow
