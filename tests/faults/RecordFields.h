#pragma once
// Every field of the record by name, so that two records can be compared whole, field by field and
// bit for bit (a NaN's sign and payload included), and a test can find a field by its name.

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "core/SimState.h"

namespace vendrimar::testing {

struct RecordField {
    std::string name;
    std::variant<double SimState::*, Int16 SimState::*, std::int32_t SimState::*, Vec22 SimState::*,
                 std::string SimState::*>
        member;
};

// All of them, in the record's order.
const std::vector<RecordField>& RecordFields();

// One line per field (per vector slot) in which the two records differ, "Y(3): 0x1p+1 / inf".
std::vector<std::string> RecordDifferences(const SimState& expected, const SimState& actual);

// The real or the vector slot ("F21X", "Y(3)") that holds a value that is not finite.
std::vector<std::string> NonFiniteReals(const SimState& s);

// The byte range each field takes in the record, for the test that the list misses none.
struct FieldExtent {
    std::size_t offset, size, alignment;
};
std::vector<FieldExtent> FieldExtents();

}  // namespace vendrimar::testing
