#pragma once
#include "control/Sim.h"
#include "core/Language.h"

namespace VENDRIMAR_NS {

// Start's message for a box it cannot read.
inline constexpr Phrase kInputErrorMessage{"Введите правильно данные", "Enter the data correctly"};

// The Click handler of "Начать": reads the window into a fresh initial state and runs it.
void Start(Sim& sim);

}  // namespace VENDRIMAR_NS
