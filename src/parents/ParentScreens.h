#pragma once
// The parents' gate, the parents' area and the reset question.
#include "parents/GameResetInfo.h"
#include "parents/YPParentPopup.h"
#include "parents/YPParentScreen.h"
