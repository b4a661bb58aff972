#pragma once

#include "core/base/platform.h"
#include "core/model/person.h"
#include "core/model/personname.h"

namespace varrow {

// For walks that read the list names of many people in a row (Person::appendListName): fetches what
// the walk reads a few people further on, each link once the pointer to it is in the cache: the
// person sixteen places on, the name records of the one eight places on, the letters of the names of
// the one four places on. The names are records all over the arena and letters all over the heap, so
// a walk that waits for each in turn spends most of its time waiting.
// personAt(i) gives the person at position i of the walk, or nullptr past its end.
template <class PersonAt, class Index>
void prefetchListNamesAhead(const PersonAt& personAt, Index i) {
    if (const Person* far = personAt(i + 16)) {
        platform::prefetch(far);
        platform::prefetch(reinterpret_cast<const char*>(far) + 64);
    }
    if (const Person* near = personAt(i + 8))
        for (const PersonName* name : {near->firstName.get(), near->secondName.get(), near->commonName.get()})
            if (name) platform::prefetch(name);
    if (const Person* next = personAt(i + 4))
        for (const PersonName* name : {next->firstName.get(), next->secondName.get(), next->commonName.get()})
            if (name) platform::prefetch(name->name.constData());
}

}  // namespace varrow
