#include "MilkyWayPicture.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace orvanta::mapgen {

namespace {

constexpr double PixelsPerKpc = 1 / KpcPerPixel;
constexpr double Degree = std::numbers::pi / 180;

// A small generator of its own, so the picture does not depend on the standard
// library's distributions.
class Random {
  public:
    double Uniform() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 7;
        state_ ^= state_ << 17;
        return double(state_ >> 11) / double(std::uint64_t(1) << 53);
    }
    double Gaussian() {
        const double u = 1 - Uniform(), v = Uniform();
        return std::sqrt(-2 * std::log(u)) * std::cos(2 * std::numbers::pi * v);
    }

  private:
    std::uint64_t state_ = 0x9E3779B97F4A7C15ULL;
};

// A point of the plane given by its distance from the galactic centre (kpc) and its
// galactocentric azimuth: 0 towards the Sun, growing the way the disc turns (towards
// longitude 90, to the left of the picture).
QPointF Galactocentric(double radiusKpc, double azimuthDegrees) {
    const double r = radiusKpc * PixelsPerKpc, a = azimuthDegrees * Degree;
    return {CentreColumn - r * std::sin(a), CentreRow + r * std::cos(a)};
}

// A logarithmic spiral arm: radius Reference at azimuth ReferenceAzimuth, winding
// inwards by its pitch angle as the azimuth grows (the arms trail the rotation).
struct Arm {
    double Reference;
    double ReferenceAzimuth;
    double Pitch;
    double FromAzimuth; // inner end
    double ToAzimuth;   // outer end
    double Brightness;
    double Width; // kpc

    double RadiusAt(double azimuth) const {
        return Reference *
               std::exp(-(azimuth - ReferenceAzimuth) * Degree * std::tan(Pitch * Degree));
    }
};

// Close to the arms traced by the masers of star-forming regions: Scutum-Centaurus and
// Perseus leave the ends of the bar; Sagittarius-Carina and Norma-Outer lie between
// them; the short Local arm passes just outside the Sun.
const Arm Arms[] = {
    {4.91, 23, 14.1, 27, -255, 1.0, 0.75},  // Scutum-Centaurus
    {8.87, 40, 10.3, 207, -150, 1.0, 0.75}, // Perseus
    {6.04, 24, 17.1, 100, -140, 0.7, 0.55}, // Sagittarius-Carina
    {12.24, 18, 9.4, 200, -95, 0.6, 0.6},   // Norma-Outer
    {8.26, 9, 11.4, 35, -18, 0.45, 0.35},   // Local
};

// Bar: half-length and half-width in kpc, and the azimuth of its near end.
constexpr double BarHalfLength = 4.4;
constexpr double BarHalfWidth = 1.0;
constexpr double BarAzimuth = 27;

void FillGlow(QPainter& painter, QPointF centre, double radius, const QColor& colour) {
    QRadialGradient gradient(centre, radius);
    QColor edge = colour;
    edge.setAlpha(0);
    gradient.setColorAt(0, colour);
    gradient.setColorAt(1, edge);
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawEllipse(centre, radius, radius);
}

// The faint disc under everything, brightest towards the centre.
void DrawDisc(QPainter& painter) {
    const QPointF centre(CentreColumn, CentreRow);
    QRadialGradient gradient(centre, 18 * PixelsPerKpc);
    gradient.setColorAt(0.00, QColor(255, 236, 200, 150));
    gradient.setColorAt(0.15, QColor(225, 215, 215, 95));
    gradient.setColorAt(0.45, QColor(150, 165, 210, 45));
    gradient.setColorAt(0.75, QColor(90, 110, 170, 18));
    gradient.setColorAt(1.00, QColor(60, 80, 140, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawEllipse(centre, 18 * PixelsPerKpc, 18 * PixelsPerKpc);
}

// Every arm as a string of soft blobs, fading with distance from the centre.
void DrawArmGlow(QPainter& painter, const Arm& arm) {
    for (double azimuth = arm.FromAzimuth; azimuth > arm.ToAzimuth;) {
        const double radius = arm.RadiusAt(azimuth);
        const double fade = std::exp(-(radius - 4) / 8) * arm.Brightness;
        const int alpha = int(std::clamp(34 * fade, 0.0, 255.0));
        FillGlow(painter, Galactocentric(radius, azimuth), arm.Width * PixelsPerKpc,
                 QColor(150, 185, 255, alpha));
        azimuth -= 3 / (radius * PixelsPerKpc) / Degree; // a blob every 3 pixels
    }
}

// Dust lanes along the inner edges of the arms take some light away.
void DrawDustLane(QPainter& painter, const Arm& arm) {
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    QPainterPath lane;
    for (double azimuth = arm.FromAzimuth; azimuth > arm.ToAzimuth; azimuth -= 0.5) {
        const QPointF point = Galactocentric(arm.RadiusAt(azimuth) - 0.3 * arm.Width, azimuth);
        if (lane.elementCount() == 0)
            lane.moveTo(point);
        else
            lane.lineTo(point);
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0, 0, 0, int(70 * arm.Brightness)), 0.18 * PixelsPerKpc,
                        Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(lane);
    painter.setCompositionMode(QPainter::CompositionMode_Plus);
}

// Young clusters and star-forming regions scattered along an arm.
void DrawArmStars(QPainter& painter, const Arm& arm, Random& random) {
    const int count = int(900 * arm.Brightness);
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        const double azimuth = arm.ToAzimuth + (arm.FromAzimuth - arm.ToAzimuth) * random.Uniform();
        const double radius = arm.RadiusAt(azimuth) + random.Gaussian() * 0.45 * arm.Width;
        const QPointF point = Galactocentric(radius, azimuth);
        const bool nebula = random.Uniform() < 0.12;
        const double size = nebula ? 1.6 + 1.6 * random.Uniform() : 0.7 + random.Uniform();
        const int alpha = int(90 + 140 * random.Uniform() * std::exp(-(radius - 4) / 12));
        painter.setBrush(nebula ? QColor(255, 120, 160, alpha) : QColor(205, 225, 255, alpha));
        painter.drawEllipse(point, size, size);
    }
}

// Old stars everywhere in the disc, thinning outwards.
void DrawDiscStars(QPainter& painter, Random& random) {
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 2500; ++i) {
        const double radius = -3.2 * std::log(1 - random.Uniform() * 0.995);
        const QPointF point = Galactocentric(radius, 360 * random.Uniform());
        painter.setBrush(QColor(255, 235, 205, int(40 + 80 * random.Uniform())));
        painter.drawEllipse(point, 0.8, 0.8);
    }
}

void DrawBarAndBulge(QPainter& painter) {
    const QPointF centre(CentreColumn, CentreRow);
    const QPointF nearEnd = Galactocentric(1, BarAzimuth) - centre;
    painter.save();
    painter.translate(centre);
    painter.rotate(std::atan2(nearEnd.y(), nearEnd.x()) / Degree);
    painter.scale(1, BarHalfWidth / BarHalfLength);
    FillGlow(painter, {0, 0}, BarHalfLength * PixelsPerKpc, QColor(255, 200, 130, 210));
    FillGlow(painter, {0, 0}, 0.6 * BarHalfLength * PixelsPerKpc, QColor(255, 220, 160, 150));
    painter.restore();
    FillGlow(painter, centre, 1.5 * PixelsPerKpc, QColor(255, 225, 170, 170));
    FillGlow(painter, centre, 0.6 * PixelsPerKpc, QColor(255, 245, 225, 220));
}

// A label readable on the bright disc and on the dark scene alike: light letters with a
// dark outline.
void DrawLabel(QPainter& painter, const QString& text, QPointF baselineStart, int pixelSize,
               const QColor& colour) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(true);
    QPainterPath path;
    path.addText(baselineStart, font, text);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(
        QPen(QColor(10, 10, 30, 220), pixelSize / 7.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(path);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPath(path);
}

void DrawSun(QPainter& painter) {
    const QPointF sun(SunToLeft, SunToTop);
    painter.setPen(QPen(QColor(10, 10, 30, 230), 3));
    painter.setBrush(QColor(255, 214, 60));
    painter.drawEllipse(sun, 8, 8);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(255, 214, 60, 220), 2.5));
    painter.drawEllipse(sun, 15, 15);
    DrawLabel(painter, QStringLiteral("Sun"), sun + QPointF(22, 15), 44, QColor(255, 226, 110));
}

void DrawCentreLabel(QPainter& painter) {
    const QString text = QStringLiteral("Galactic centre");
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(30);
    font.setBold(true);
    const double width = QFontMetricsF(font).horizontalAdvance(text);
    DrawLabel(painter, text, QPointF(CentreColumn - width / 2, CentreRow - 3.6 * PixelsPerKpc), 30,
              QColor(255, 245, 225, 235));
}

} // namespace

QImage DrawMilkyWay() {
    QImage picture(PictureSide, PictureSide, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // Light adds up, as it does in the sky.
    painter.setCompositionMode(QPainter::CompositionMode_Plus);
    Random random;
    DrawDisc(painter);
    DrawDiscStars(painter, random);
    for (const Arm& arm : Arms)
        DrawArmGlow(painter, arm);
    for (const Arm& arm : Arms)
        DrawDustLane(painter, arm);
    for (const Arm& arm : Arms)
        DrawArmStars(painter, arm, random);
    DrawBarAndBulge(painter);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    DrawCentreLabel(painter);
    DrawSun(painter);
    painter.end();
    return picture.convertToFormat(QImage::Format_ARGB32);
}

} // namespace orvanta::mapgen
