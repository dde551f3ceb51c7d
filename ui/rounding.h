#pragma once

#include <cmath>

// To the nearest whole number, halves to the even one (2.5 -> 2, 3.5 -> 4).
inline int roundHalfEven(double x) {
    return int(std::nearbyint(x));
}
