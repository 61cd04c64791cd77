/*
 * Finds a quantity's row by exact key, scanning in table order; an unknown key gives nothing.
 */
#include "lesson/ComparedQuantities.h"

namespace vendrimar::lesson {

std::optional<std::size_t> FindComparedQuantity(std::string_view key) {
    for (std::size_t i = 0; i < kComparedQuantities.size(); ++i)
        if (kComparedQuantities[i].key == key) return i;
    return std::nullopt;
}

}  // namespace vendrimar::lesson
