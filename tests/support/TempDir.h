#pragma once
#include "runtime/core/Files.h"

namespace testing_support {

// A folder under the system's temp dir, removed with its content at destruction.
using TempDir = rt::files::ScratchFolder;

}  // namespace testing_support
