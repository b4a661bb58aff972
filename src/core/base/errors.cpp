#include "core/base/errors.h"

namespace varrow {

VarrowError::VarrowError(QString message) : m_message(std::move(message)), m_utf8(m_message.toStdString()) {}

}  // namespace varrow
