#pragma once
// The program's run-time errors. A failing statement throws one of these; only Start and the run
// loop catch them, and which message the user sees depends on the handler, not on the kind.

#include <exception>

namespace vendrimar {

enum class ErrorKind {
    Arithmetic,   // division by zero, invalid operation, overflow (a result that is not finite)
    Overflow,     // a 16-bit counter left its range
    Conversion,   // a box text that is not a number in the program's format
    Subscript,    // a vector index outside 0..21
    Drawing,      // a coordinate the drawing surface cannot draw
};

class RunTimeError : public std::exception {
public:
    explicit RunTimeError(ErrorKind kind) noexcept : kind_(kind) {}
    ErrorKind kind() const noexcept { return kind_; }
    const char* what() const noexcept override;

private:
    ErrorKind kind_;
};

// Out of line and cold so that the checks on the hot path stay a compare and a branch. Shared by the
// checked and the unchecked build.
[[noreturn]] void raise(ErrorKind kind);

}  // namespace vendrimar
