#include "faults/RecordFields.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace vendrimar::testing {

const std::vector<RecordField>& RecordFields() {
#define R(f) RecordField{#f, &SimState::f}
    static const std::vector<RecordField> fields = {
        R(Pi), R(g), R(N),
        R(m1), R(m2), R(m3), R(L1), R(L2), R(J4), R(M0), R(w0), R(w10), R(fi10), R(Fr), R(kF),
        R(kj), R(h), R(NC0), R(Mt), R(Mx), R(MF), R(Mfi1), R(Mfi2), R(Mw), R(Yoff),
        R(Lam), R(J1), R(J2),
        R(Y), R(F), R(Y0), R(K1), R(K2), R(K3), R(K4),
        R(fi1), R(fi2), R(w1), R(w2), R(X1), R(Y1), R(X2), R(Y2), R(X3), R(Y3), R(L2x),
        R(VX1), R(VY1), R(VX2), R(VY2), R(VX3), R(VY3), R(XA2), R(YA2), R(XB2), R(YB2),
        R(VXA2), R(VYA2), R(VXB2), R(VYB2),
        R(F21X), R(F21Y), R(F23X), R(F23Y), R(Fj21X), R(Fj21Y), R(Fj23X), R(Fj23Y),
        R(FX2), R(FY2), R(FX3), R(FY3), R(Fg), R(Stroke), R(Ms), R(MJ1), R(MJ2),
        R(E0), R(E), R(S1), R(S2), R(C2), R(Q), R(Jpr), R(Jd), R(Ja), R(Jb), R(PhiMax),
        R(Tn), R(T), R(Tsw), R(NC), R(StopReq), R(I), R(J), R(K),
        R(x1s), R(y1s), R(x2s), R(y2s), R(x3s), R(y3s), R(xF21), R(yF21), R(xF23), R(yF23),
        R(ErrMsg),
    };
#undef R
    return fields;
}

namespace {

std::string Hex(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%a", v);
    return buf;
}

bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

template <class Visit>
void ForEachReal(const SimState& s, Visit visit) {
    for (const RecordField& f : RecordFields()) {
        if (auto real = std::get_if<double SimState::*>(&f.member)) visit(f.name, s.*(*real));
        if (auto vec = std::get_if<Vec22 SimState::*>(&f.member))
            for (int k = 0; k < Vec22::kSlots; ++k) visit(f.name + "(" + std::to_string(k) + ")", (s.*(*vec))(k));
    }
}

}  // namespace

std::vector<std::string> RecordDifferences(const SimState& expected, const SimState& actual) {
    std::vector<std::string> out;
    std::vector<std::pair<std::string, double>> a, b;
    ForEachReal(expected, [&a](const std::string& n, double v) { a.emplace_back(n, v); });
    ForEachReal(actual, [&b](const std::string& n, double v) { b.emplace_back(n, v); });
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!SameBits(a[i].second, b[i].second))
            out.push_back(a[i].first + ": " + Hex(a[i].second) + " / " + Hex(b[i].second));
    for (const RecordField& f : RecordFields()) {
        if (auto c = std::get_if<Int16 SimState::*>(&f.member); c && int(expected.*(*c)) != int(actual.*(*c)))
            out.push_back(f.name + ": " + std::to_string(int(expected.*(*c))) + " / " +
                          std::to_string(int(actual.*(*c))));
        if (auto i = std::get_if<std::int32_t SimState::*>(&f.member); i && expected.*(*i) != actual.*(*i))
            out.push_back(f.name + ": " + std::to_string(expected.*(*i)) + " / " + std::to_string(actual.*(*i)));
        if (auto t = std::get_if<std::string SimState::*>(&f.member); t && expected.*(*t) != actual.*(*t))
            out.push_back(f.name + ": \"" + expected.*(*t) + "\" / \"" + actual.*(*t) + "\"");
    }
    return out;
}

std::vector<std::string> NonFiniteReals(const SimState& s) {
    std::vector<std::string> out;
    ForEachReal(s, [&out](const std::string& n, double v) {
        if (!std::isfinite(v)) out.push_back(n);
    });
    return out;
}

std::vector<FieldExtent> FieldExtents() {
    static const SimState probe;
    const auto* base = reinterpret_cast<const char*>(&probe);
    std::vector<FieldExtent> out;
    for (const RecordField& f : RecordFields())
        std::visit(
            [&](auto member) {
                using T = std::remove_reference_t<decltype(probe.*member)>;
                const auto* at = reinterpret_cast<const char*>(&(probe.*member));
                out.push_back({static_cast<std::size_t>(at - base), sizeof(T), alignof(T)});
            },
            f.member);
    return out;
}

}  // namespace vendrimar::testing
