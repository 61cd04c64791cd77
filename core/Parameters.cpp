#include "core/Parameters.h"

#include "core/BoxIO.h"

namespace VENDRIMAR_NS {

void ReadParameter(SimState& s, WindowOps& win, const Parameter& p) {
    switch (p.conversion) {
        case Conversion::Real: s.*p.real = ReadReal(win, p.box); return;
        case Conversion::ThousandTimes: set(s.*p.real, ReadReal(win, p.box) * 1000); return;
        case Conversion::DegreesToRadians: set(s.*p.real, ReadReal(win, p.box) * s.Pi / 180); return;
        case Conversion::Counter: s.*p.counter = ReadInt16(win, p.box); return;
    }
}

}  // namespace VENDRIMAR_NS
