#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace varrow {

class TFMFileStream;

// A shortlist file (*.slf): the UniqueIDs of a list of players of one saved game. It knows nothing
// of players; the result list resolves the IDs against the loaded game.
class TFMShortListFile {
public:
    // A header of the game's kind: 2, 1, "fls." (the extension backwards), version 1 as uint16, 0.
    static constexpr std::array<uint8_t, 9> ShortlistMagic = {0x02, 0x01, 0x66, 0x6C, 0x73,
                                                              0x2E, 0x01, 0x00, 0x00};

    void Add(int32_t uniqueID) { FItems.push_back(uniqueID); }
    void Clear() { FItems.clear(); }
    int32_t Count() const { return static_cast<int32_t>(FItems.size()); }
    // Raises std::out_of_range for a position outside 0 .. Count() - 1.
    int32_t GetItem(int32_t position) const { return FItems.at(static_cast<size_t>(position)); }

    // Writes GameID and the items under the file's own name (without folder and extension). The
    // file is written beside the target and renamed over it only when complete, so a failed save
    // leaves an existing shortlist as it was. Raises EAccessDeniedError when it cannot be written.
    void SaveToFile(const QString& fileName) const;

    // Replaces the items with those of the file. GameID is not read back: a list made from another
    // saved game is resolved against the loaded one as it is. Raises EAccessDeniedError when the file
    // cannot be opened and EFileCorruptError when it is no shortlist or ends early; the items are
    // then empty.
    void LoadFromFile(const QString& fileName);
    void LoadFromStream(TFMFileStream& stream);

    int32_t GameID = 0;

private:
    std::vector<int32_t> FItems;
};

}  // namespace varrow
