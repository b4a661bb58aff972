#pragma once

#include <QString>
#include <cstdint>

#include "database/LoadEvents.h"

namespace varrow {

class TFMFileStream;
class TFMClubContainer;
class TFMCompetitionContainer;
class TFMNationContainer;

// The game's language database, lang_db.dat: club, nation and competition names in several languages.
// Applying it replaces the names of the loaded game's records with those of one language, matching
// records by unique id. Lives for one application.
class TFMLangDB : public TLoadEvents {
public:
    QString LangDBFileName;
    int32_t LanguageID = 0;

    // Opens LangDBFileName read-only and applies the chosen language's names. Raises EAccessDeniedError
    // when the file cannot be opened and EFileCorruptError when it is not a language database or ends
    // early; names replaced before the failure stay replaced.
    void Load(TFMClubContainer& clubs, TFMCompetitionContainer& competitions, TFMNationContainer& nations);
    // The same over an opened stream positioned at the start of the language database.
    void LoadFromStream(TFMFileStream& stream, TFMClubContainer& clubs, TFMCompetitionContainer& competitions,
                        TFMNationContainer& nations);
};

}  // namespace varrow
