#pragma once

#include "support/TempFolder.h"

namespace prefstest {
using TempFolder = testsupport::TempFolder;
}  // namespace prefstest
