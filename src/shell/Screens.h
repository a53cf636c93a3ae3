#pragma once
// Every screen class the root creates (their headers sit beside their rows).
#include "shell/ScreenList.h"
