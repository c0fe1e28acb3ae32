#pragma once
// Fire hydrant flow test: from the static and residual pressures and the test flow, the flow
// available at a required minimum pressure and the pressure left at a required flow, on the
// water supply curve with the flow exponent 1.85; and the flow of a pitot reading at an
// outlet of given size and coefficient.

#include <optional>
#include <string>

namespace hydrant {

struct TestInputs {
    std::string staticPressure;   // Ps, psig
    std::string residualPressure; // Pr, psig
    std::string testFlow;         // Qt, gpm
    std::string minimumPressure;  // Pmin, psig
    std::string minimumFlow;      // Qmin, gpm
};

// What each result box receives, cut to one decimal: 0 where its computation could not be
// done; none where even the cut cannot be written (the box then keeps its text).
struct TestResults {
    std::optional<double> flowAtMinimumPressure;
    std::optional<double> pressureAtMinimumFlow;
};

// Qf = Qt ((Ps - Pmin) / (Ps - Pr))^0.5405 and Pq = Ps - (Ps - Pr) (Qmin / Qt)^1.85.
TestResults flowTest(const TestInputs& in);

// Outlet diameter by the exact butt size text; 0 for any other text.
double buttDiameter(const std::string& buttSize);

// Q = d^2 * Pp^0.54 * 26.2 * c, cut to one decimal; 0 where it cannot be done, none where the
// cut cannot be written.
std::optional<double> pitotFlow(const std::string& pitotPressure, const std::string& buttSize,
                                const std::string& coefficient);

} // namespace hydrant
