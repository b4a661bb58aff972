#pragma once

#include <QString>
#include <cstdint>

namespace varrow {

class FileStream;
class LoadEvents;

// Sections of the game database Varrow does not use. Each is an int32 count followed by records of a
// fixed shape, passed over by length arithmetic without building anything.
enum class SkippedSection { Cities, Injuries, Media, Languages, Sponsors, Stages, Weather };

// Reports the section's status text, then skips its records with progress after each.
void skipSection(SkippedSection section, FileStream& stream, int16_t version, const LoadEvents& events);

}  // namespace varrow
