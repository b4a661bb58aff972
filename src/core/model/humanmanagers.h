#pragma once

#include <vector>

namespace varrow {

class Club;
class Person;
class PersonContainer;

// A human manager of the saved game and the club he works for.
struct HumanManager {
    Person* person;
    // nullptr when he has no contract with a club (between jobs).
    Club* club;
};

// Every human manager of the game, in people-table order. An empty or odd game has none: the list is
// then empty and nothing that needs one is offered.
std::vector<HumanManager> findHumanManagers(const PersonContainer& people);

// His club, as for any member of staff: the employer of his club contract, else of his first contract
// of any kind with a club, else the club that owns his team; nullptr when there is none.
Club* managedClub(const Person& person);

}  // namespace varrow
