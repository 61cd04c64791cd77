#pragma once
// The one record of the simulation. Every routine of the core, the models and the graphics reads
// and writes these fields by name; the derivative routines talk to the integrator only through Y,
// F and T. Frame: origin at the crank pivot, x towards the piston, y up, angles counter-clockwise
// from +x; links 1 crank, 2 connecting rod, 3 piston. SI units throughout (m, kg, s, rad, N, N·m, J).
// Every field starts at zero.

#include <cstdint>
#include <string>

#include "core/Checked.h"

namespace VENDRIMAR_NS {

struct SimState {
    // constants
    double Pi = 0;  // 3.141592654, set at load: ten digits, not the full-precision pi
    double g = 0;   // 9.81
    Int16 N;        // equations the integrator advances, 10

    // parameters read from the window
    double m1 = 0, m2 = 0, m3 = 0;  // masses of crank, rod, piston, kg
    double L1 = 0, L2 = 0;          // crank and rod lengths, m
    double J4 = 0;                  // flywheel inertia, kg·m²
    double M0 = 0, w0 = 0;          // resisting-moment amplitude N·m, its angular frequency rad/s
    double w10 = 0, fi10 = 0;       // initial crank velocity rad/s and angle rad
    double Fr = 0;                  // gas force of the working stroke, N
    double kF = 0, kj = 0;          // joint stiffness N/m and fluid friction N·s/m
    double h = 0;                   // integration step, s
    Int16 NC0;                      // steps between screen updates
    double Mt = 0, Mx = 0, MF = 0;  // scales: s/cm, m/cm, N/cm (N·m/cm for moments)
    double Mfi1 = 0, Mfi2 = 0, Mw = 0;  // rad/cm, rad/cm, (rad/s)/cm and (m/s)/cm
    double Yoff = 0;                // vertical offset of the traces, cm

    // derived parameters
    double Lam = 0;  // L1/L2
    double J1 = 0;   // crank about its pivot
    double J2 = 0;   // rod about its centre of mass

    // state (slots 1..5 fi1 fi2 X2 Y2 X3, 6..10 their velocities) and the work vectors of RK4
    Vec22 Y, F, Y0, K1, K2, K3, K4;

    // kinematics
    double fi1 = 0, fi2 = 0, w1 = 0, w2 = 0;
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0, X3 = 0, Y3 = 0;
    double L2x = 0;  // horizontal projection of the rigid rod
    double VX1 = 0, VY1 = 0, VX2 = 0, VY2 = 0, VX3 = 0, VY3 = 0;
    double XA2 = 0, YA2 = 0, XB2 = 0, YB2 = 0;      // rod ends A (crank pin) and B (piston pin)
    double VXA2 = 0, VYA2 = 0, VXB2 = 0, VYB2 = 0;  // and their velocities

    // forces, moments and loads
    double F21X = 0, F21Y = 0, F23X = 0, F23Y = 0;      // rod on crank, rod on piston
    double Fj21X = 0, Fj21Y = 0, Fj23X = 0, Fj23Y = 0;  // their fluid-friction parts
    double FX2 = 0, FY2 = 0, FX3 = 0, FY3 = 0;          // resultants on rod and piston
    double Fg = 0;   // gas force on the piston now
    Int16 Stroke;    // the gas stroke the exact rigid models hold over a step (GasStroke: 0 none)
    double Ms = 0;   // resisting moment on the crank now
    double MJ1 = 0;  // resultant moment on the crank about the pivot
    double MJ2 = 0;  // resultant moment on the rod about its centre of mass

    // energy
    double E0 = 0, E = 0;

    // terms of the Lagrange model
    double S1 = 0, S2 = 0, C2 = 0, Q = 0, Jpr = 0, Jd = 0;
    double Ja = 0, Jb = 0;  // scratch

    // the model of the first kind: the largest constraint violation |Φ| since Start, m
    double PhiMax = 0;

    // time, counters and flags
    double Tn = 0;   // time base of the step
    double T = 0;    // time of the current evaluation
    double Tsw = 0;  // sweep time of the oscillogram
    Int16 NC;        // steps since the last screen update; Start leaves it alone
    Int16 StopReq;   // 1 = leave the run loop after the next screen update
    std::int32_t I = 0;  // loop index shared by several routines
    Int16 J;             // inner loop index of the mechanism grid
    Int16 K;             // slot index of the RK4 loops

    // screen coordinates of the mechanism view (cm): the figure drawn last, to be erased next
    double x1s = 0, y1s = 0, x2s = 0, y2s = 0, x3s = 0, y3s = 0;
    double xF21 = 0, yF21 = 0, xF23 = 0, yF23 = 0;

    std::string ErrMsg;  // the run loop's composed message
};

}  // namespace VENDRIMAR_NS
