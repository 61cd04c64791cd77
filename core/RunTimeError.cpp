#include "core/RunTimeError.h"

namespace vendrimar {

const char* RunTimeError::what() const noexcept {
    switch (kind_) {
    case ErrorKind::Arithmetic: return "arithmetic fault";
    case ErrorKind::Overflow: return "16-bit overflow";
    case ErrorKind::Conversion: return "text does not convert";
    case ErrorKind::Subscript: return "subscript out of range";
    case ErrorKind::Drawing: return "drawing failed";
    }
    return "run-time error";
}

[[gnu::cold]] void raise(ErrorKind kind) { throw RunTimeError(kind); }

}  // namespace vendrimar
