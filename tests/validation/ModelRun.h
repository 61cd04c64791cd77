#pragma once
// Drives a run of the program's own models through the fake window and samples it at every screen
// update, for comparison with the rigid reference.

#include <string>
#include <vector>

#include "fakes/Harness.h"
#include "validation/RigidReference.h"

namespace vendrimar::validation {

struct Probe {
    double t;            // Tn: the state below is at this time
    double fi1, w1;      // crank
    double dEPercent;    // the energy error the read-out shows
    double gapA, gapB;   // elastic model: |A − crank pin|, |B − piston pin|
    double springA, springB;  // elastic model: the spring parts of |F21|, |F23|
};

// Starts the harness's window as it is set and samples every screen update until the given pump,
// where it presses Stop. The run must end without a message.
std::vector<Probe> RunAndProbe(testing::Harness& t, int pumps);

// The mechanism of a started run, as the reference takes it. The program's step feels a
// time-dependent moment one step late (its stage times lie h after the textbook ones), and so does
// the reference.
Mechanism MechanismOf(testing::Harness& t);

std::vector<double> TimesOf(const std::vector<Probe>& probes);

// A measured figure for the test report, to four significant digits.
std::string Figure(double value);

}  // namespace vendrimar::validation
