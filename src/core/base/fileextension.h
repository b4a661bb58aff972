#pragma once

#include <QString>

namespace varrow {

// The extension of a file name with its dot: from the last dot of the name without its folder to
// the end, or empty when the name has no dot. ".slf" is all extension.
QString fileExtension(const QString& fileName);

}  // namespace varrow
