#pragma once

#include "core/records/recordrefs.h"

namespace varrow {

class Person;

// References into the people table. Get(i) needs the full Person, so callers include its header.
using PersonList = TypedRecordRefs<Person>;

}  // namespace varrow
