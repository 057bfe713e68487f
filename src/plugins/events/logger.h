/*
 * Holds the one logger that the events plug-in's sources share.
 */
#pragma once

#include "plugins/logging/zr_logger.h"

namespace yarl::ZREvents {

inline const auto zrLogger = ZRLogging::ZRLogger::GetInstance("ZREvents: ");

}  // namespace yarl::ZREvents
