#pragma once

#include <QSet>
#include <QString>

#include "Random.h"

namespace mkgame {

// Invented names built from syllables, so that no generated person, club or nation carries the name
// of a real one. Each kind has its own endings. One maker never gives the same text twice, so a name
// table built from it holds every name once.
class NameMaker {
public:
    explicit NameMaker(Random& random) : FRandom(random) {}

    QString FirstName();
    QString SecondName();
    // A single name a player is known by.
    QString CommonName();
    QString NationName();
    QString ClubName();

private:
    QString Syllables(int count);
    QString Place();
    template <class Make>
    QString Unique(Make make);

    Random& FRandom;
    QSet<QString> FUsed;
};

}  // namespace mkgame
