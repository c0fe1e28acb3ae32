#pragma once
// Checked arithmetic of the booster pump and street pressure steps: an operation whose result
// is not a finite number (an overflow) or that divides by zero fails its step, as the number
// rules of every tool have it.

#include "logic/number_text.h"

namespace pressure {

inline double add(double a, double b) {
    return num::checked(a + b);
}
inline double sub(double a, double b) {
    return num::checked(a - b);
}
inline double mul(double a, double b) {
    return num::checked(a * b);
}
inline double div(double a, double b) {
    return num::divide(a, b);
}

// TruncateDecimals with k = 2: the whole part, toward minus infinity, of x times 100 (formed
// in double), divided by 100.
inline double cut2(double x) {
    return num::checked(num::truncateDecimals(x, 2));
}

} // namespace pressure
