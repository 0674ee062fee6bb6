// SkyTransforms.cpp - the degree helpers, the two pole rotations and the six fixed
// transforms between the equatorial, galactic and supergalactic systems.
//
// Every expression keeps the written operation order (products left to right, the
// radian factor applied as "multiply, then divide") so that positions are the same to
// the last bit on every build. Do not let the compiler or a refactoring reassociate.
#include "SkyTransforms.h"

#include <cmath>
#include <limits>

namespace orvanta {

namespace {

constexpr double FullTurnRadians = 6.283185307179586;
constexpr double FullTurnDegrees = 360;

// Galactic system (1958 definition, B1950 equator): pole at RA 192.25, Dec 27.4,
// ascending node at galactic longitude 33.
constexpr PoleFrame EquatorialGalacticFrame{27.4, 192.25, 33.0};
// Supergalactic pole at galactic (47.37, 6.32); supergalactic longitude 0 lies at
// galactic longitude 137.37 on the galactic equator.
constexpr PoleFrame GalacticSupergalacticFrame{6.32, 47.37, 0};
// The supergalactic system placed directly on the equator, with constants of its own.
// It differs from the route through galactic coordinates by up to 0.05 degrees.
constexpr PoleFrame EquatorialSupergalacticFrame{15.6167, 283.2, -63.23};

// Rounding can carry sin(latitude) a few units in the last place beyond 1 at the exact
// pole of the target system; the square root in ArcSinDeg would then turn the pole into
// NaN. NaN itself passes through unchanged.
double ClampSine(double s) {
    if (s > 1)
        return 1;
    if (s < -1)
        return -1;
    return s;
}

// An output longitude lies in 0..360.
double WrapLongitude(double longitude) {
    if (longitude < 0)
        longitude += 360;
    if (longitude > 360)
        longitude -= 360;
    return longitude;
}

} // namespace

double DegreesToRadians(double degrees) {
    return degrees * FullTurnRadians / FullTurnDegrees;
}

double RadiansToDegrees(double radians) {
    return radians * FullTurnDegrees / FullTurnRadians;
}

double SinDeg(double degrees) {
    return std::sin(DegreesToRadians(degrees));
}

double CosDeg(double degrees) {
    return std::cos(DegreesToRadians(degrees));
}

double ArcTanDeg(double value) {
    return RadiansToDegrees(std::atan(value));
}

double ArcSinDeg(double value) {
    // At |value| = 1 the quotient is an infinity and the arctangent gives exactly +-90.
    double s = std::sqrt(1 - value * value);
    return ArcTanDeg(value / s);
}

double FullCircleAngle(double y, double x) {
    // A NaN direction fits no quadrant; it must come back as NaN (not as the 90 of a zero
    // denominator) and must not reach the folding below, which would never end.
    if (std::isnan(y) || std::isnan(x))
        return std::numeric_limits<double>::quiet_NaN();
    double r = x != 0 ? ArcTanDeg(y / x) : 90;
    if (std::isnan(r)) // both infinite
        return r;

    // Closed range of the quadrant; negative zero counts as >= 0.
    double lower;
    if (y >= 0)
        lower = x >= 0 ? 0 : 90;
    else
        lower = x < 0 ? 180 : 270;
    double upper = lower + 90;

    // r starts in -90..90, so at most two half turns bring it into the range.
    while (r < lower)
        r += 180;
    while (r > upper)
        r -= 180;
    return r;
}

void ToPoleSystem(const PoleFrame& frame, double latitude, double longitude, double& targetLatitude,
                  double& targetLongitude) {
    const double poleLatitude = frame.PoleLatitude;
    double delta = longitude - frame.PoleLongitude;
    double s = CosDeg(latitude) * CosDeg(poleLatitude) * CosDeg(delta) +
               SinDeg(latitude) * SinDeg(poleLatitude);
    double newLatitude = ArcSinDeg(ClampSine(s));
    double y = SinDeg(latitude) - SinDeg(newLatitude) * SinDeg(poleLatitude);
    double x = CosDeg(latitude) * SinDeg(delta) * CosDeg(poleLatitude);
    targetLongitude = WrapLongitude(FullCircleAngle(y, x) + frame.NodeLongitude);
    targetLatitude = newLatitude;
}

void FromPoleSystem(const PoleFrame& frame, double targetLatitude, double targetLongitude,
                    double& latitude, double& longitude) {
    const double poleLatitude = frame.PoleLatitude;
    double delta = targetLongitude - frame.NodeLongitude;
    double s = CosDeg(targetLatitude) * CosDeg(poleLatitude) * SinDeg(delta) +
               SinDeg(targetLatitude) * SinDeg(poleLatitude);
    double y = CosDeg(targetLatitude) * CosDeg(delta);
    double x = SinDeg(targetLatitude) * CosDeg(poleLatitude) -
               CosDeg(targetLatitude) * SinDeg(poleLatitude) * SinDeg(delta);
    longitude = WrapLongitude(FullCircleAngle(y, x) + frame.PoleLongitude);
    latitude = ArcSinDeg(ClampSine(s));
}

void EquatorialToGalactic(double longitude, double latitude, double& outLongitude,
                          double& outLatitude) {
    ToPoleSystem(EquatorialGalacticFrame, latitude, longitude, outLatitude, outLongitude);
}

void GalacticToEquatorial(double longitude, double latitude, double& outLongitude,
                          double& outLatitude) {
    FromPoleSystem(EquatorialGalacticFrame, latitude, longitude, outLatitude, outLongitude);
}

void GalacticToSupergalactic(double longitude, double latitude, double& outLongitude,
                             double& outLatitude) {
    ToPoleSystem(GalacticSupergalacticFrame, latitude, longitude, outLatitude, outLongitude);
}

void SupergalacticToGalactic(double longitude, double latitude, double& outLongitude,
                             double& outLatitude) {
    FromPoleSystem(GalacticSupergalacticFrame, latitude, longitude, outLatitude, outLongitude);
}

void EquatorialToSupergalactic(double longitude, double latitude, double& outLongitude,
                               double& outLatitude) {
    ToPoleSystem(EquatorialSupergalacticFrame, latitude, longitude, outLatitude, outLongitude);
}

void SupergalacticToEquatorial(double longitude, double latitude, double& outLongitude,
                               double& outLatitude) {
    FromPoleSystem(EquatorialSupergalacticFrame, latitude, longitude, outLatitude, outLongitude);
}

} // namespace orvanta
