#pragma once
#include "sound/Sounds.h"

// The sound calls as the framework and the steps name them.
namespace stepSound = sounds;
