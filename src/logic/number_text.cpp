#include "logic/number_text.h"

#include <algorithm>
#include <cfenv>
#include <charconv>
#include <cmath>
#include <limits>

namespace num {

namespace {

// The accepted form: [sign] digits [. digits] or [sign] . digits, spaces around.
// Returns the trimmed text without a leading '+', or nullopt when the form is wrong.
std::optional<std::string> normalise(std::string_view text) {
    std::size_t b = 0, e = text.size();
    while (b < e && text[b] == ' ')
        ++b;
    while (e > b && text[e - 1] == ' ')
        --e;
    std::string_view t = text.substr(b, e - b);
    if (t.empty()) return std::nullopt;
    std::string out;
    std::size_t i = 0;
    if (t[0] == '+' || t[0] == '-') {
        if (t[0] == '-') out.push_back('-');
        i = 1;
    }
    int digits = 0, points = 0;
    for (; i < t.size(); ++i) {
        char c = t[i];
        if (c >= '0' && c <= '9') {
            ++digits;
        } else if (c == '.') {
            if (++points > 1) return std::nullopt;
        } else {
            return std::nullopt;
        }
        out.push_back(c);
    }
    if (digits == 0) return std::nullopt;
    return out;
}

// Whether text that from_chars took whole but found out of range stands for a value below
// one: out of range there means nearer zero than the smallest value of the type, which is
// zero, not too large to hold. The power of ten of the leading digit, plus the exponent.
bool belowOne(std::string_view t) {
    if (!t.empty() && (t[0] == '-' || t[0] == '+')) t.remove_prefix(1);
    const std::size_t e = t.find_first_of("Ee");
    const std::string_view mantissa = t.substr(0, e);
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t lead = mantissa.find_first_of("123456789");
    if (lead == std::string_view::npos) return true;
    long long order = lead < point ? static_cast<long long>(point - lead) - 1
                                   : -static_cast<long long>(lead - point);
    if (e != std::string_view::npos) {
        std::string_view exponentText = t.substr(e + 1);
        const bool negative = !exponentText.empty() && exponentText[0] == '-';
        if (!exponentText.empty() && (exponentText[0] == '-' || exponentText[0] == '+'))
            exponentText.remove_prefix(1);
        long long exponent = 0;
        const auto [ptr, ec] = std::from_chars(exponentText.data(),
                                               exponentText.data() + exponentText.size(), exponent);
        // An exponent too long to hold outweighs any mantissa.
        if (ec != std::errc{}) return negative;
        order += negative ? -exponent : exponent;
    }
    return order < 0;
}

// A value of text from_chars read whole: nullopt when it failed, zero when the text is
// nearer zero than the type can tell (a negative one too: no box shows "-0").
template <class T>
std::optional<T> taken(std::string_view text, std::from_chars_result r, const char* last, T value) {
    if (r.ptr != last) return std::nullopt;
    if (r.ec == std::errc::result_out_of_range && belowOne(text)) return T{};
    if (r.ec != std::errc{} || !std::isfinite(value)) return std::nullopt;
    if (value == 0) return T{};
    return value;
}

template <class T> std::optional<T> parseAs(std::string_view text) {
    auto n = normalise(text);
    if (!n) return std::nullopt;
    T value{};
    const char* first = n->data();
    const char* last = first + n->size();
    const std::from_chars_result read =
        std::from_chars(first, last, value, std::chars_format::fixed);
    return taken(*n, read, last, value);
}

template <class Int> std::optional<Int> roundToInt(double x) {
    if (!std::isfinite(x)) return std::nullopt;
    double r = std::nearbyint(x); // default rounding mode: halves to even
    if (r < static_cast<double>(std::numeric_limits<Int>::min()) ||
        r > static_cast<double>(std::numeric_limits<Int>::max()))
        return std::nullopt;
    return static_cast<Int>(r);
}

// Formats |x| with `digits` significant digits; fixed point for ordinary magnitudes,
// exponent form ("1.5E+20") beyond them. Built on to_chars, so the text is the same whatever
// locale the C library was given (Qt sets it from the environment at start-up).
std::string format(double x, int digits) {
    if (x == 0 || !std::isfinite(x)) {
        if (std::isnan(x)) return "NaN";
        if (std::isinf(x)) return x < 0 ? "-Infinity" : "Infinity";
        return "0";
    }
    const bool negative = std::signbit(x);
    // |x| rounded once to `digits` significant digits: d.ddddde(+|-)XX
    char buf[64];
    const auto written = std::to_chars(buf, buf + sizeof buf, std::fabs(x),
                                       std::chars_format::scientific, digits - 1);
    const std::string_view s(buf, static_cast<std::size_t>(written.ptr - buf));
    const std::size_t epos = s.find('e');
    int exponent = 0;
    const char* expFirst = s.data() + epos + 1;
    if (*expFirst == '+') ++expFirst;
    std::from_chars(expFirst, s.data() + s.size(), exponent);
    std::string mantissa;
    for (char c : s.substr(0, epos))
        if (c != '.') mantissa.push_back(c);
    while (mantissa.size() > 1 && mantissa.back() == '0')
        mantissa.pop_back();

    std::string out;
    if (exponent >= digits || exponent < -4) {
        out = mantissa.substr(0, 1);
        if (mantissa.size() > 1) {
            out += '.';
            out.append(mantissa, 1);
        }
        const int magnitude = std::abs(exponent);
        out += exponent < 0 ? "E-" : "E+";
        if (magnitude < 10) out += '0';
        out += std::to_string(magnitude);
    } else if (exponent < 0) {
        out = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + mantissa;
    } else {
        std::size_t whole = static_cast<std::size_t>(exponent) + 1;
        if (mantissa.size() <= whole) {
            out = mantissa + std::string(whole - mantissa.size(), '0');
        } else {
            out = mantissa.substr(0, whole) + "." + mantissa.substr(whole);
        }
    }
    return negative ? "-" + out : out;
}

// The exponent form of the default text, "[-]d[.ddd]E(+|-)dd", with spaces around.
template <class T> std::optional<T> exponentForm(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return std::nullopt;
    const std::string_view t = text.substr(first, text.find_last_not_of(' ') + 1 - first);
    if (t.find_first_of("Ee") == std::string_view::npos) return std::nullopt;
    T value{};
    const char* end = t.data() + t.size();
    const std::from_chars_result read =
        std::from_chars(t.data(), end, value, std::chars_format::scientific);
    return taken(t, read, end, value);
}

} // namespace

std::optional<double> parseDouble(std::string_view text) {
    return parseAs<double>(text);
}

std::optional<float> parseSingle(std::string_view text) {
    // Rounded once from the decimal text, not through double.
    return parseAs<float>(text);
}

std::optional<std::int16_t> parseInt16(std::string_view text) {
    auto d = parseDouble(text);
    if (!d) return std::nullopt;
    return roundToInt<std::int16_t>(*d);
}

std::optional<std::int32_t> parseInt32(std::string_view text) {
    auto d = parseDouble(text);
    if (!d) return std::nullopt;
    return roundToInt<std::int32_t>(*d);
}

std::string text(double value) {
    return format(value, 15);
}
std::string textSingle(float value) {
    return format(static_cast<double>(value), 7);
}
std::string text(long long value) {
    char buf[24];
    const auto written = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, written.ptr);
}

std::string spaceText(double value) {
    std::string t = text(value);
    if (t.rfind("0.", 0) == 0)
        t.erase(0, 1);
    else if (t.rfind("-0.", 0) == 0)
        t.erase(1, 1);
    if (t[0] != '-') t.insert(t.begin(), ' ');
    return t;
}

double truncateDecimals(double x, int k) {
    static const double powers[] = {1.0, 10.0, 100.0, 1000.0, 10000.0};
    double p = (k >= 0 && k <= 4) ? powers[k] : std::pow(10.0, k);
    double r = std::floor(x * p) / p;
    return r == 0 ? 0.0 : r;
}

std::optional<std::size_t> stepIndex(double x, std::span<const double> thresholds) {
    if (thresholds.empty() || x > thresholds.back()) return std::nullopt;
    std::optional<std::size_t> result;
    if (x <= thresholds[0]) result = 0;
    for (std::size_t i = 1; i < thresholds.size(); ++i)
        if (x > thresholds[i - 1]) result = i;
    return result;
}

void fail() {
    throw StepFailed{};
}

double readDouble(std::string_view t) {
    auto v = parseDouble(t);
    if (!v) fail();
    return *v;
}
float readSingle(std::string_view t) {
    auto v = parseSingle(t);
    if (!v) fail();
    return *v;
}
std::int16_t readInt16(std::string_view t) {
    auto v = parseInt16(t);
    if (!v) fail();
    return *v;
}
std::int32_t readInt32(std::string_view t) {
    auto v = parseInt32(t);
    if (!v) fail();
    return *v;
}

double readBack(std::string_view t) {
    if (const std::optional<double> v = parseDouble(t)) return *v;
    if (const std::optional<double> v = exponentForm<double>(t)) return *v;
    fail();
}

float readBackSingle(std::string_view t) {
    if (const std::optional<float> v = parseSingle(t)) return *v;
    if (const std::optional<float> v = exponentForm<float>(t)) return *v;
    fail();
}

double checked(double x) {
    if (!std::isfinite(x)) fail();
    return x;
}
double divide(double a, double b) {
    if (b == 0) fail();
    return checked(a / b);
}
float single(double x) {
    checked(x);
    if (std::fabs(x) > static_cast<double>(std::numeric_limits<float>::max())) fail();
    return static_cast<float>(x);
}
double power(double base, double exponent) {
    if (base < 0 && exponent != std::floor(exponent)) fail();
    return checked(std::pow(base, exponent));
}
double powerOfNonNegative(double base, double exponent) {
    if (base < 0) fail();
    return power(base, exponent);
}
std::int16_t int16(double x) {
    auto v = roundToInt<std::int16_t>(x);
    if (!v) fail();
    return *v;
}
std::int32_t int32(double x) {
    auto v = roundToInt<std::int32_t>(x);
    if (!v) fail();
    return *v;
}

std::optional<std::string> plainText(std::string_view t) {
    // Only a text that typed input refuses and the read-back takes: the exponent form.
    if (parseDouble(t) || !step([&] { readBack(t); })) return std::nullopt;
    const std::size_t first = t.find_first_not_of(' ');
    t = t.substr(first, t.find_last_not_of(' ') + 1 - first);
    const std::size_t e = t.find_first_of("Ee");
    std::string_view mantissa = t.substr(0, e);
    const std::string_view exponentText = t.substr(e + 1);
    const bool negative = !mantissa.empty() && mantissa[0] == '-';
    if (negative) mantissa.remove_prefix(1);
    // from_chars took the text whole, so the exponent is a short run of digits after its sign.
    if (exponentText.size() > 6) return std::nullopt;
    int exponent = 0;
    const char* from = exponentText.data() + (exponentText[0] == '+' ? 1 : 0);
    std::from_chars(from, exponentText.data() + exponentText.size(), exponent);
    std::string digits;
    long point = static_cast<long>(mantissa.size());
    for (std::size_t i = 0; i < mantissa.size(); ++i) {
        if (mantissa[i] == '.')
            point = static_cast<long>(i);
        else
            digits.push_back(mantissa[i]);
    }
    point += exponent;
    std::string out;
    if (point <= 0)
        out = "0." + std::string(static_cast<std::size_t>(-point), '0') + digits;
    else if (point >= static_cast<long>(digits.size()))
        out = digits + std::string(static_cast<std::size_t>(point) - digits.size(), '0');
    else
        out = digits.substr(0, static_cast<std::size_t>(point)) + "." +
              digits.substr(static_cast<std::size_t>(point));
    return negative ? "-" + out : out;
}

} // namespace num
