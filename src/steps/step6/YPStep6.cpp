#include "steps/step6/YPStep6.h"

YPStep6::YPStep6() : CharacterStep(6) {
    name = "step6";
    stop();
}
