#pragma once
// The one table of the solution methods, in the order of their options in the window: each one's
// option and caption, its word in set-up files and its caption in the data tables, its derivative
// routine, what its ten slots hold, how its joint forces are formed, whether the run loop has a
// straight-line step for it, whether it is one of the two further methods of "Все четыре
// метода", and whether its step locates the gas switch. Evaluation, kinematics, the option handlers, set-up files, the data tables, the
// comparison and every front end's method group take the methods from here. A method more is a row
// and a derivative routine (and its name in `Method`): the counts follow the rows.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/Language.h"
#include "core/SimState.h"
#include "core/WindowOps.h"
#include "models/Models.h"

namespace VENDRIMAR_NS {

// The methods by name, in the order of the table's rows.
enum class Method : std::uint8_t { Elastic, Lagrange, VirtualDisplacements, FirstKind };

// What the integrator's slots hold, and so where the rod and the piston come from after a step.
enum class StateLayout {
    Bodies,  // Y(1..5) = fi1, fi2, X2, Y2, X3 and Y(6..10) their velocities: each body from its slots
    Crank,   // Y(1) = fi1 and Y(6) = w1 alone: the rod and the piston placed by the rigid kinematics
};

// How the forces in the joints (F21, F23 and their friction parts) are formed.
enum class ForcesFormed {
    None,         // not formed: the boxes of the joint forces are hidden
    Springs,      // by the joints' stiffness and fluid friction from the bodies' gaps; the gap measures
                  // the constraint violation
    Multipliers,  // the constraints' multipliers; the run loop keeps the largest violation |Φ|
};

using DerivativeRoutine = void (*)(SimState& s, MomentLaw law);

struct MethodDef {
    Method method;
    OptionButton option;
    Phrase caption;                 // of the option in the window
    std::string_view word;          // the value of "method" in set-up files
    Phrase tableCaption;            // the model column of the data tables and the comparison
    DerivativeRoutine derivatives;
    StateLayout state;
    ForcesFormed forces;
    bool straightLineStep;  // the run loop's step taken straight through on locals (control/)
    bool further;           // one of "Все четыре метода": selectable, and run as this row, only with them on
    // The gas stroke of a step's start held over the step, and a step that ends in another stroke
    // split at the located switch (control/GasSwitchStep.h); else the model tests the gas itself.
    bool gasSwitchLocated;
    // What a further method's option runs while the four methods are off (its option then disabled
    // in the window): the state by its slots, no straight-line step. Null: nothing runs.
    DerivativeRoutine whileFurtherOff = nullptr;
};

inline constexpr MethodDef kMethods[] = {
    {Method::Elastic, OptionButton::Option8, {"Даламбера (модифицированный)", "d'Alembert (modified)"}, "elastic",
     {"Даламбера (модифицированный)", "d'Alembert (modified)"}, Diffur1, StateLayout::Bodies, ForcesFormed::Springs, true, false, false},
    {Method::Lagrange, OptionButton::Option9, {"уравнений Лагранжа 2-го рода", "Lagrange's equations, 2nd kind"}, "lagrange",
     {"уравнений Лагранжа 2-го рода", "Lagrange's equations, 2nd kind"}, Diffur2, StateLayout::Crank, ForcesFormed::None, true, false, false},
    {Method::VirtualDisplacements, OptionButton::Option10, {"возможных перемещений", "virtual displacements"},
     "virtual-displacements",
     {"возможных перемещений", "virtual displacements"}, DiffurVirtualDisplacements, StateLayout::Crank, ForcesFormed::None, true, true, true,
     [](SimState& s, MomentLaw) { Diffur3(s); }},
    {Method::FirstKind, OptionButton::Option11, {"уравнений Лагранжа 1-го рода", "Lagrange's equations, 1st kind"}, "lagrange1",
     {"уравнений Лагранжа 1-го рода", "Lagrange's equations, 1st kind"}, DiffurFirstKind, StateLayout::Bodies, ForcesFormed::Multipliers, true, true, true},
};
inline constexpr std::size_t kMethodCount = std::size(kMethods);

// The method the window selects when it opens, the one the test mode keeps selected (the test
// rotor runs on its state), and the one a further method gives way to when the four methods go off.
inline constexpr Method kDefaultMethod = Method::Elastic;

constexpr const MethodDef& MethodRow(Method m) { return kMethods[static_cast<std::size_t>(m)]; }

// The method whose option this is; none for the options of the mode and the moment.
constexpr const MethodDef* MethodOfOption(OptionButton option) {
    for (const MethodDef& d : kMethods)
        if (d.option == option) return &d;
    return nullptr;
}

// The method of a set-up file's word.
constexpr std::optional<Method> MethodOfWord(std::string_view word) {
    for (const MethodDef& d : kMethods)
        if (d.word == word) return d.method;
    return std::nullopt;
}

constexpr bool MethodRowsAreConsistent() {
    for (std::size_t i = 0; i < kMethodCount; ++i) {
        const MethodDef& a = kMethods[i];
        // (the routines are checked by the method table's test: GCC does not take a function
        // pointer's comparison with null as a constant under -fsanitize=undefined)
        if (static_cast<std::size_t>(a.method) != i) return false;
        for (std::size_t j = 0; j < i; ++j) {
            const MethodDef& b = kMethods[j];
            if (a.option == b.option || a.caption == b.caption || a.word == b.word || a.tableCaption == b.tableCaption)
                return false;
        }
    }
    return !MethodRow(kDefaultMethod).further;
}
static_assert(MethodRowsAreConsistent(),
              "each method is the row of its name, with a derivative routine and an option, a caption, a "
              "word and a table caption of its own; the default method is no further one");

}  // namespace VENDRIMAR_NS
