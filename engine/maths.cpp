/*
 * Brings angles in degrees into [0, 360) through wrap360 before working on them, so that 450 and
 * 90 give the same result. The cosine and both lengthdir functions rest on dsin, which hands them
 * its exact values at the quarter turns.
 */
#include "engine/maths.h"

#include <cfenv>
#include <cmath>

namespace qx3 {
double wrap360(double d)
{
    d = std::fmod(d, 360.0);
    return d < 0 ? d + 360.0 : d;
}

double dsin(double degrees)
{
    const double d = wrap360(degrees);
    if (d == 0 || d == 180)
        return 0;
    if (d == 90)
        return 1;
    if (d == 270)
        return -1;
    return std::sin(d * pi / 180.0);
}

double dcos(double degrees)
{
    return dsin(degrees + 90.0);
}

double point_direction(double x1, double y1, double x2, double y2)
{
    if (x1 == x2 && y1 == y2)
        return 0;
    // The y difference is taken backwards because y grows downward: from (0, 0) to (0, -5) this is
    // atan2(5, 0), which gives 90, up.
    return wrap360(std::atan2(y1 - y2, x2 - x1) * 180.0 / pi);
}

double point_distance(double x1, double y1, double x2, double y2)
{
    return std::hypot(x2 - x1, y2 - y1);
}

double angle_difference(double to, double from)
{
    // Turning from 350 to 10 wraps -340 to 20; from 10 to 350 the 340 becomes -20.
    double d = wrap360(to - from);
    return d > 180 ? d - 360 : d;
}

double lengthdir_x(double length, double direction)
{
    return length * dcos(direction);
}
double lengthdir_y(double length, double direction)
{
    return -length * dsin(direction);
}

double round_even(double v)
{
    // The default rounding mode of the floating-point unit is to-nearest-even.
    return std::nearbyint(v);
}

int round_even_int(double v)
{
    return static_cast<int>(round_even(v));
}

double sign(double v)
{
    return v > 0 ? 1 : (v < 0 ? -1 : 0);
}
double clamp(double v, double lo, double hi)
{
    return v < lo ? lo : (v > hi ? hi : v);
}
double lerp(double a, double b, double t)
{
    return a + (b - a) * t;
}

} // namespace qx3
