#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <ostream>

#include "core/game/savegamedatabase.h"
#include "core/model/person.h"

// Failed comparisons print texts, not code units.
inline void printTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace varrow::test {

// A generated game of a few hundred people, written once per program and loaded afresh for each
// test, so a test may change the players it picks in memory where a case needs exact values.
class GeneratedGame {
public:
    GeneratedGame();

    SaveGameDatabase& database() { return *m_database; }
    // The first player (after skip others) for whom the test holds; fails the test when there is none.
    Person* findPlayer(const std::function<bool(Person&)>& test, int skip = 0);

private:
    std::unique_ptr<SaveGameDatabase> m_database;
};

}  // namespace varrow::test
