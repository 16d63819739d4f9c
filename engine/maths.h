#pragma once
// Degree geometry with y growing downward and angles counter-clockwise, as the game's rules
// are written. The sine and cosine are exact at multiples of 90 degrees, because movers test
// the sign of one component of their direction and cos 90 must be 0, not 6e-17.

namespace qx3 {

inline constexpr double pi = 3.14159265358979323846;

// The same angle in [0, 360).
double wrap360(double degrees);
double dsin(double degrees);
double dcos(double degrees);
// Direction from (x1, y1) to (x2, y2) in [0, 360): 0 is right, 90 is up.
double point_direction(double x1, double y1, double x2, double y2);
double point_distance(double x1, double y1, double x2, double y2);
// Signed turn from `from` to `to`, in (-180, 180].
double angle_difference(double to, double from);
// The offset of a point `length` away along `direction`.
double lengthdir_x(double length, double direction);
double lengthdir_y(double length, double direction);
// Nearest whole number, a half going to the even neighbour (2.5 gives 2, 7.5 gives 8).
double round_even(double v);
int round_even_int(double v);
double sign(double v);
double clamp(double v, double lo, double hi);
double lerp(double a, double b, double t);

} // namespace qx3
