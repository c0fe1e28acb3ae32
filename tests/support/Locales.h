#pragma once
// The C library's locale for a stretch of a test, and the decimal-comma locale that the comma
// run of the tests sets up. Plain C++, so that the logic tests can use it too.

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace locales {

// Sets the C library's whole locale for the scope and puts the previous one back after it.
class Scoped {
  public:
    explicit Scoped(const char* name) : saved_(std::setlocale(LC_ALL, nullptr)) {
        ok_ = std::setlocale(LC_ALL, name) != nullptr;
    }
    ~Scoped() { std::setlocale(LC_ALL, saved_.c_str()); }
    Scoped(const Scoped&) = delete;
    Scoped& operator=(const Scoped&) = delete;
    bool ok() const { return ok_; }

  private:
    std::string saved_;
    bool ok_ = false;
};

inline bool decimalComma() {
    return std::strcmp(std::localeconv()->decimal_point, ",") == 0;
}

// Whether this is the comma run (the tests' set-up made its locale and asked for it).
inline bool commaRun() {
    const char* name = std::getenv("TAMSU_COMMA_LOCALE");
    return name && *name;
}

// A locale that writes a decimal comma: the comma run's own, else one the machine may have.
// Empty when none is to be had (never in the comma run, whose set-up fails when it cannot
// make its locale).
inline std::string commaLocale() {
    std::vector<std::string> names;
    if (commaRun())
        names = {std::getenv("TAMSU_COMMA_LOCALE")};
    else
        names = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"};
    for (const std::string& name : names) {
        Scoped trial(name.c_str());
        if (trial.ok() && decimalComma()) return name;
    }
    return {};
}

} // namespace locales
