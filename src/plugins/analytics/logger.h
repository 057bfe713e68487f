/*
 * Gives all sources that include it one shared logger object.
 */
#pragma once

#include "plugins/logging/zr_logger.h"

namespace yarl::Tallyra {

inline const auto zrLogger = ZRLogging::ZRLogger::GetInstance("Tallyra: ");

}  // namespace yarl::Tallyra
