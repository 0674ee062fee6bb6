// SkyTransforms.h - carrying sky positions between the equatorial, galactic and
// supergalactic systems.
//
// All angles are in degrees; only the trigonometric helpers convert to radians.
// Arithmetic is plain IEEE double: a zero divisor gives an infinity and NaN passes
// through, so no routine ever traps or loops. The constants and the operation order
// are fixed so that every result is reproducible to the last bit.
#pragma once

namespace orvanta {

// A target system given by its north pole in the base system and the target longitude
// of the ascending node of its equator on the base equator.
struct PoleFrame {
    double PoleLatitude;
    double PoleLongitude;
    double NodeLongitude;
};

double DegreesToRadians(double degrees);
double RadiansToDegrees(double radians);
double SinDeg(double degrees);
double CosDeg(double degrees);
double ArcSinDeg(double value);
double ArcTanDeg(double value);
// Direction of (x, y) in 0..360 from the numerator y and the denominator x.
double FullCircleAngle(double y, double x);

void ToPoleSystem(const PoleFrame& frame, double latitude, double longitude, double& targetLatitude,
                  double& targetLongitude);
void FromPoleSystem(const PoleFrame& frame, double targetLatitude, double targetLongitude,
                    double& latitude, double& longitude);

// The six fixed transforms: longitude and latitude in, longitude and latitude out.
void EquatorialToGalactic(double longitude, double latitude, double& outLongitude,
                          double& outLatitude);
void GalacticToEquatorial(double longitude, double latitude, double& outLongitude,
                          double& outLatitude);
void GalacticToSupergalactic(double longitude, double latitude, double& outLongitude,
                             double& outLatitude);
void SupergalacticToGalactic(double longitude, double latitude, double& outLongitude,
                             double& outLatitude);
void EquatorialToSupergalactic(double longitude, double latitude, double& outLongitude,
                               double& outLatitude);
void SupergalacticToEquatorial(double longitude, double latitude, double& outLongitude,
                               double& outLatitude);

} // namespace orvanta
