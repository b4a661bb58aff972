#pragma once

#include <QString>
#include <cstdint>

#include "core/base/loadevents.h"

namespace varrow {

class FileStream;
class ClubContainer;
class CompetitionContainer;
class NationContainer;

// The game's language database, lang_db.dat: club, nation and competition names in several languages.
// Applying it replaces the names of the loaded game's records with those of one language, matching
// records by unique id. Lives for one application.
class LanguageDatabase : public LoadEvents {
public:
    QString langDBFileName;
    int32_t languageID = 0;

    // Opens langDBFileName read-only and applies the chosen language's names. Raises AccessDeniedError
    // when the file cannot be opened and FileCorruptError when it is not a language database or ends
    // early; names replaced before the failure stay replaced.
    void load(ClubContainer& clubs, CompetitionContainer& competitions, NationContainer& nations);
    // The same over an opened stream positioned at the start of the language database.
    void loadFromStream(FileStream& stream, ClubContainer& clubs, CompetitionContainer& competitions,
                        NationContainer& nations);
};

}  // namespace varrow
