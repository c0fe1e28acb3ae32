#include "tools/medgas/logic/med_gas_flow.h"

#include "logic/number_text.h"

#include <cmath>

namespace medflow {

namespace {

// Single-precision arithmetic that fails its step on overflow: each operation is formed
// exactly in double and rounded once to single, which is the single-precision result.
float mul(float a, float b) {
    return num::single(static_cast<double>(a) * b);
}
float add(float a, float b) {
    return num::single(static_cast<double>(a) + b);
}
float sub(float a, float b) {
    return num::single(static_cast<double>(a) - b);
}

// A count or flow text: a number, or 0.
float singleOr0(const std::string& text) {
    return num::parseSingle(text).value_or(0.0f);
}
double doubleOr0(const std::string& text) {
    return num::parseDouble(text).value_or(0.0);
}

// One probability category: the outlets in use, rounded by the gas's rule, times the flow
// per outlet. A step that fails leaves the category at 0.
using Rounding = float (*)(float users, float n);
float categoryFlow(float n, float p, float q, double z, Rounding round, float perOutlet) {
    float flow = 0;
    num::step([&] { flow = mul(round(UsersInUse(n, p, q, z), n), perOutlet); });
    return flow;
}

// Oxygen, litres per minute.
float oxygen(const FlowInput& in) {
    float a = 0, b = 0, c = 0, d = 0;
    // Operating rooms: a table up to three rooms, 20 more for each room above three. The
    // table compares the count as double.
    num::step([&] {
        if (in.aDouble == 1)
            a = 50;
        else if (in.aDouble == 2)
            a = 80;
        else if (in.aDouble == 3)
            a = 100;
        else if (in.aDouble > 3)
            a = add(100, mul(20, sub(in.a, 3)));
    });
    num::step([&] { b = mul(20, in.b); });
    c = categoryFlow(in.c, 0.45f, 0.55f, in.z, roundUsersOxygen, 20);
    // Patient rooms and the like: a table up to three, then the use factor with a floor of
    // 60 litres per minute.
    num::step([&] {
        if (in.d == 1)
            d = 20;
        else if (in.d == 2)
            d = 40;
        else if (in.d == 3)
            d = 60;
        else if (in.d < 4)
            d = 0;
        else {
            const float users = roundUsersOxygen(UsersInUse(in.d, 0.25f, 0.75f, in.z), in.d);
            const float flow = mul(15, users);
            d = flow < 60 ? 60.0f : flow;
        }
    });
    float total = 0;
    num::step([&] {
        const float s = add(add(add(a, b), c), d);
        total = num::single(std::floor(num::checked(s + 180.0 * in.ventilators)));
    });
    return total;
}

// Medical air, standard cubic feet per minute.
float medicalAir(const FlowInput& in) {
    float a = 0;
    num::step([&] { a = mul(0.5f, in.a); });
    const float b = categoryFlow(in.b, 0.34f, 0.66f, in.z, roundUsersAirVacuum, 2);
    const float c = categoryFlow(in.c, 0.2f, 0.8f, in.z, roundUsersAirVacuum, 0.5f);
    const float d = categoryFlow(in.d, 0.34f, 0.66f, in.z, roundUsersAirVacuum, 1);
    const float e = categoryFlow(in.e, 0.075f, 0.925f, in.z, roundUsersAirVacuum, 0.5f);
    float total = 0;
    num::step([&] {
        const float s = add(add(add(add(a, b), c), d), e);
        total = num::single(num::truncateDecimals(num::checked(s + 6.0 * in.ventilators), 2));
    });
    return total;
}

// Medical vacuum, standard cubic feet per minute; the room flow is per operating room.
float vacuum(const FlowInput& in) {
    float a = 0, c = 0;
    num::step([&] { a = mul(in.a, in.roomFlow); });
    const float b = categoryFlow(in.b, 0.5f, 0.5f, in.z, roundUsersAirVacuum, 2);
    num::step([&] { c = mul(in.c, 1); });
    const float d = categoryFlow(in.d, 0.5f, 0.5f, in.z, roundUsersAirVacuum, 1);
    const float e = categoryFlow(in.e, 0.1f, 0.9f, in.z, roundUsersAirVacuum, 1);
    float total = 0;
    // The five flows are summed in double, without a rounding to single on the way.
    num::step([&] {
        const double s = static_cast<double>(a) + b + c + d + e;
        total = num::single(num::truncateDecimals(num::checked(s), 1));
    });
    return total;
}

float nitrousOxide(const FlowInput& in) {
    float total = 0;
    num::step([&] {
        if (in.aDouble == 1)
            total = 30;
        else if (in.aDouble > 1)
            total = add(30, mul(20, sub(in.a, 1)));
    });
    return total;
}

float perOutlet(float n, float flow) {
    float total = 0;
    num::step([&] { total = mul(n, flow); });
    return total;
}

} // namespace

FlowInput flowInput(Gas gas, double z, const FlowTexts& texts) {
    FlowInput in;
    in.gas = gas;
    in.z = z;
    in.a = singleOr0(texts.a);
    in.aDouble = doubleOr0(texts.a);
    in.b = singleOr0(texts.b);
    in.c = singleOr0(texts.c);
    in.d = singleOr0(texts.d);
    in.e = singleOr0(texts.e);
    in.ventilators = doubleOr0(texts.ventilators);
    in.roomFlow = singleOr0(texts.roomFlow);
    return in;
}

const char* flowUnit(Gas gas) {
    switch (gas) {
    case Gas::Oxygen:
    case Gas::NitrousOxide:
    case Gas::None:
        return "LPM";
    default:
        return "SCFM";
    }
}

float UsersInUse(float n, float p, float q, double z) {
    if (n == 0) return 0;
    float users = 0;
    num::step([&] {
        const float np = mul(n, p);
        const float npq = mul(np, q);
        // A negative count has no root: the estimate stays 0.
        users = num::single(
            num::checked(np + z * num::powerOfNonNegative(static_cast<double>(npq), 0.5)));
    });
    return users;
}

float roundUsersOxygen(float users, float n) {
    // A whole number is kept, but never above the count: a category has no more outlets in
    // use than it has outlets.
    if (users > n) users = n;
    if (users == std::floor(users)) return users;
    if (users < n) users = std::floor(users) + 1.0f;
    return users;
}

float roundUsersAirVacuum(float users, float n) {
    if (users >= n) users = n;
    if (users < n) users = std::floor(users) + 1.0f;
    return users;
}

FlowResult SimultaneousUseFlow(const FlowInput& in) {
    FlowResult r;
    r.unit = flowUnit(in.gas);
    switch (in.gas) {
    case Gas::CompressedAir:
        r.total = medicalAir(in);
        break;
    case Gas::Vacuum:
        r.total = vacuum(in);
        break;
    case Gas::NitrousOxide:
        r.total = nitrousOxide(in);
        break;
    case Gas::Nitrogen:
        r.total = perOutlet(in.a, 15);
        break;
    case Gas::CarbonDioxide:
        r.total = perOutlet(in.a, 1);
        break;
    case Gas::Wagd:
        r.total = perOutlet(in.a, in.roomFlow);
        break;
    case Gas::Oxygen:
    case Gas::None:
        r.total = oxygen(in);
        break;
    }
    return r;
}

std::string totalText(float total) {
    return num::textSingle(total);
}

} // namespace medflow
