#pragma once

#include <QSet>
#include <QString>

#include "random.h"

namespace mkgame {

// Invented names built from syllables, so that no generated person, club or nation carries the name
// of a real one. Each kind has its own endings. One maker never gives the same text twice, so a name
// table built from it holds every name once.
class NameMaker {
public:
    explicit NameMaker(Random& random) : m_random(random) {}

    QString firstName();
    QString secondName();
    // A single name a player is known by.
    QString commonName();
    QString nationName();
    QString clubName();

private:
    QString syllables(int count);
    QString place();
    template <class Make>
    QString unique(Make make);

    Random& m_random;
    QSet<QString> m_used;
};

}  // namespace mkgame
