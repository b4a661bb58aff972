#pragma once

#include "database/FMList.h"

namespace varrow {

class TFMPerson;

// References into the people table. Get(i) needs the full TFMPerson, so callers include its header.
using TFMPersonList = TFMTypedList<TFMPerson>;

}  // namespace varrow
