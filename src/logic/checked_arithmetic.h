#pragma once
// Checked arithmetic for a tool that works in steps: an operation whose result is not a finite
// number (an overflow) or that divides by zero fails its step (num::StepFailed), as the number
// rules have it.

#include "logic/number_text.h"

namespace checked_arithmetic {

inline double add(double a, double b) {
    return num::checked(a + b);
}
inline double sub(double a, double b) {
    return num::checked(a - b);
}
inline double mul(double a, double b) {
    return num::checked(a * b);
}
inline double quotient(double a, double b) {
    return num::divide(a, b);
}

// TruncateDecimals with k = 2: the whole part, toward minus infinity, of x times 100 (formed
// in double), divided by 100.
inline double truncateToHundredths(double x) {
    return num::checked(num::truncateDecimals(x, 2));
}

} // namespace checked_arithmetic
