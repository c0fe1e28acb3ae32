#pragma once
// Number text: how a control's text becomes a number and a number becomes text, the
// shared cut to k decimals, the threshold lookup of the code tables, and the step helper
// that every handler runs its steps through.
//
// Precision matters to the last digit: single-precision values are held in float, and the
// caller performs each operation in the precision and order that the tool's rules give.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace num {

// ---------------------------------------------------------------- reading

// Reads text as a number: spaces (and only spaces) at both ends are ignored, then an
// optional sign, then digits with at most one decimal point (" .65" is 0.65). Empty text,
// blanks, exponents, "inf", "nan" and anything else fail (nullopt). The value is the nearest
// double: a value too small to tell from zero reads as 0 (never -0); one too large to hold
// fails.
std::optional<double> parseDouble(std::string_view text);
// The same text rounded once to the nearest single-precision value (a subnormal where that is
// nearest, 0 below half the smallest); fails when the value lies beyond the single-precision
// range.
std::optional<float> parseSingle(std::string_view text);
// Whole numbers: the value read, rounded to the nearest integer with halves to even;
// fails outside the type's range.
std::optional<std::int16_t> parseInt16(std::string_view text);
std::optional<std::int32_t> parseInt32(std::string_view text);

// ---------------------------------------------------------------- writing

// Default text: at most 15 significant digits for double, 7 for single, trailing zeros
// dropped, a zero before the point, no thousands separator, "-0" written "0".
std::string text(double value);
std::string textSingle(float value);
std::string text(long long value);
inline std::string text(int value) {
    return text(static_cast<long long>(value));
}
inline std::string text(std::int16_t value) {
    return text(static_cast<long long>(value));
}

// Space-prefixed text of messages: a value of zero or more starts with a space, and no zero
// stands before the decimal point (0.25 -> " .25", -0.5 -> "-.5").
std::string spaceText(double value);

// ---------------------------------------------------------------- arithmetic helpers

// x cut to k decimals toward minus infinity, in double (x widened first).
double truncateDecimals(double x, int k);
// The same, narrowed to single precision where a result is kept in single.
inline float truncateDecimalsSingle(double x, int k) {
    return static_cast<float>(truncateDecimals(x, k));
}

// Threshold lookup of the code tables: x at or below thresholds[0] takes entries[0]; then for
// each further threshold in ascending order, x above the previous threshold takes that entry,
// the last test that holds winning. nullopt when x lies above the last threshold (the caller
// shows its own limit message). Both spans have the same length.
template <class Entry>
std::optional<Entry> stepTable(double x, std::span<const double> thresholds,
                               std::span<const Entry> entries) {
    if (thresholds.empty() || x > thresholds.back()) return std::nullopt;
    std::optional<Entry> result;
    if (x <= thresholds[0]) result = entries[0];
    for (std::size_t i = 1; i < thresholds.size(); ++i)
        if (x > thresholds[i - 1]) result = entries[i];
    return result;
}
// Index form: the index of the entry the lookup gives, or nullopt above the top.
std::optional<std::size_t> stepIndex(double x, std::span<const double> thresholds);

// ---------------------------------------------------------------- steps

// A step that fails throws StepFailed; step() swallows it so that the step's target keeps
// its value and the next step runs. Reporting handlers catch it once with attempt().
struct StepFailed {};

[[noreturn]] void fail();

// Reads that fail as a step.
double readDouble(std::string_view text);
float readSingle(std::string_view text);
std::int16_t readInt16(std::string_view text);
std::int32_t readInt32(std::string_view text);

// Reads back a number the program wrote into one of its own boxes (a hidden running total, a
// result read by a later step). The default text writes very large and very small values in
// exponent form ("1.4E+07"), which typed input does not accept; read back, that text must still
// be the number. Plain text reads exactly as D and S read it; anything else fails the step.
double readBack(std::string_view text);
float readBackSingle(std::string_view text);
// The program's own exponent text spelled out in plain digits ("1.2E+07" -> "12000000"), the
// same decimal value, so that a reader of typed input takes it as the number it is. nullopt for
// any text that is not such an exponent form (plain numbers included).
std::optional<std::string> plainText(std::string_view text);

// Checked arithmetic: a non-finite result, a division by zero or a value outside the target
// type fails the step.
double checked(double x);
double divide(double a, double b);
float single(double x);       // narrowing to single precision, overflow fails
std::int16_t int16(double x); // rounded halves to even, range-checked
std::int32_t int32(double x); // rounded halves to even, range-checked

// base raised to exponent. A negative base under a fractional exponent has no real power and
// fails, as does a result that is not finite; a negative base under a whole exponent is
// allowed ((-2)^2 = 4).
double power(double base, double exponent);
// The same, but every negative base fails, whatever the exponent: for formulas in which a
// negative quantity has no meaning at all (the shared water hydraulics).
double powerOfNonNegative(double base, double exponent);

// Runs one step; returns whether it completed.
template <class F> bool step(F&& f) {
    try {
        f();
        return true;
    } catch (const StepFailed&) {
        return false;
    }
}

// Runs the whole body; false at the first failure (reporting mode: the caller shows its
// message).
template <class F> bool attempt(F&& f) {
    return step(static_cast<F&&>(f));
}

} // namespace num
