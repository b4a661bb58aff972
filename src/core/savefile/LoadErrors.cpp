/*
 * Converts the message once, so what() can return a lasting pointer.
 */
#include "savefile/LoadErrors.h"

namespace varrow {

EVarrowError::EVarrowError(QString message) : FMessage(std::move(message)), FUtf8(FMessage.toStdString()) {}

}  // namespace varrow
