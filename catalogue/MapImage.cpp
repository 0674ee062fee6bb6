#include "MapImage.h"

#include "CatalogueError.h"
#include "DistanceUnits.h"
#include "InputFiles.h"
#include "MapDescription.h"
#include "PictureCompleteness.h"
#include "QtMessageCapture.h"

#include <QFile>
#include <QImageReader>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace orvanta {

namespace {

// Pictures beyond this side are refused before they are decoded, whatever their format.
constexpr int MaxPictureSide = 16384;

QString Native(const QString& path) {
    return DisplayPath(path);
}

// The edges of the 50 x 50 base grid in display units (scene x = +25 and -25, scene
// y = +25 and -25), in the same operation order as the fitting that placed the set.
struct GridEdges {
    double Xp, Xm, Yp, Ym;
};

GridEdges EdgesOfGrid(const SceneFit& fit) {
    const double k = fit.SceneScale;
    const double x0 = fit.MinCoord.x, x1 = fit.MaxCoord.x;
    const double y0 = fit.MinCoord.y, y1 = fit.MaxCoord.y;
    return {25 / k + x0 + (x1 - x0) / 2, -25 / k + x0 + (x1 - x0) / 2, 25 / k + y0 + (y1 - y0) / 2,
            -25 / k + y0 + (y1 - y0) / 2};
}

// Where the map image lies in the picture. Side, Left and Top are whole numbers held in
// doubles until they are known to be finite and within the limits.
struct MapCut {
    double Side = 0; // G
    double Left = 0; // picture column of the image's column 0
    double Top = 0;  // picture row of the image's row 0
    // The bordered cut copies only the N x N square the description speaks of; the
    // direct cut copies whatever the picture holds under the grid.
    bool OnlyDescribedSquare = false;
};

MapCut CutUnderGrid(const GridEdges& grid, const MapDescription& map, double s) {
    const int n = map.BitmapSize, t = map.SunToTop, l = map.SunToLeft;
    const double mTop = t * s - grid.Xp;
    const double mBottom = -(n - t) * s - grid.Xm;
    const double mLeft = l * s - grid.Yp;
    const double mRight = -(n - l) * s - grid.Ym;
    if (mTop > 0 && mLeft > 0 && mBottom < 0 && mRight < 0) {
        return {std::nearbyint((n * s - (mTop - mBottom)) / s), std::nearbyint(mLeft / s),
                std::nearbyint(mTop / s), false};
    }
    // The grid reaches beyond the picture: cut as if the picture had a transparent border
    // of p pixels on every side, without building the bordered picture.
    double e = 0;
    if (mTop < 0)
        e = std::max(e, -mTop);
    if (mLeft < 0)
        e = std::max(e, -mLeft);
    if (mBottom > 0)
        e = std::max(e, mBottom);
    if (mRight > 0)
        e = std::max(e, mRight);
    const double mTopB = mTop + e, mLeftB = mLeft + e, mBottomB = mBottom - e;
    const double p = std::nearbyint(e / s);
    return {std::nearbyint((n * s + 2 * e - (mTopB - mBottomB)) / s),
            std::nearbyint(mLeftB / s) - p, std::nearbyint(mTopB / s) - p, true};
}

double ScaleInDisplayUnit(const MapDescription& map, DistanceUnit displayUnit,
                          const QString& path) {
    double s = map.BitmapScale;
    if (map.BitmapDU != displayUnit)
        ConvertDistance(map.BitmapScale, map.BitmapDU, displayUnit, s);
    if (!std::isfinite(s) || !(s > 0)) {
        QString from, to;
        DistanceUnitName(map.BitmapDU, from);
        DistanceUnitName(displayUnit, to);
        throw CatalogueError(
            QStringLiteral("The map description \"%1\" gives BitmapScale %2 %3, which is %4 "
                           "%5; it must be a finite length greater than 0.")
                .arg(Native(path), QString::number(map.BitmapScale), from, QString::number(s), to));
    }
    return s;
}

void CheckCut(const MapCut& cut, const MapDescription& map, const QString& path) {
    if (!std::isfinite(cut.Side) || !std::isfinite(cut.Left) || !std::isfinite(cut.Top)) {
        throw CatalogueError(
            QStringLiteral("The map image of the map description \"%1\" cannot be computed "
                           "for this set.")
                .arg(Native(path)));
    }
    if (cut.Side < 1 || cut.Side > MaxMapImageSide) {
        QString unit;
        DistanceUnitName(map.BitmapDU, unit);
        throw CatalogueError(
            QStringLiteral("The map description \"%1\" gives BitmapScale %2 %3, which makes "
                           "the map image of this set %4 pixels wide; it must be between 1 "
                           "and %5.")
                .arg(Native(path), QString::number(map.BitmapScale), unit,
                     QString::number(cut.Side, 'g', 15))
                .arg(MaxMapImageSide));
    }
}

// An offset far outside the picture only means that no pixel of the picture shows.
// Holding it between minus the widest image and the widest picture keeps that true and
// keeps it an int.
int HeldOffset(double offset) {
    return static_cast<int>(
        std::clamp(offset, -double(MaxMapImageSide), double(MaxMapPictureSide)));
}

[[noreturn]] void ThrowPictureError(const QString& path, const QString& reason) {
    throw CatalogueError(
        QStringLiteral("Cannot load the picture \"%1\". %2").arg(DisplayPath(path), reason),
        ErrorPlace::OfFile(path));
}

// Qt says "Unknown error" for a file it cannot make sense of; say what that means, and
// add what the format's own reader complained about.
QString ReaderReason(const QImageReader& reader, const QtMessageCapture& messages) {
    QString reason = reader.errorString();
    if (reason.isEmpty() || reason == QLatin1String("Unknown error"))
        reason = QStringLiteral("The file is damaged or is no picture in a format that can be "
                                "read (PNG, JPEG, BMP, GIF, PPM ...)");
    if (!messages.Messages().isEmpty())
        reason += QStringLiteral(" (%1)").arg(messages.Messages().join(QStringLiteral("; ")));
    return reason + QLatin1Char('.');
}

// What the decoded picture takes in memory. Counted at 4 bytes a pixel at least: some
// readers expand narrower pixels while decoding, and formats that Qt cannot tell before
// decoding come out at 32 bits.
qint64 DecodedBytes(QSize size, QImage::Format format) {
    int bits = 32;
    if (format != QImage::Format_Invalid)
        bits = std::max(32, int(QImage::toPixelFormat(format).bitsPerPixel()));
    return qint64(size.width()) * size.height() * ((bits + 7) / 8);
}

// Qt refuses to decode pictures above a process-wide allocation limit. Set it to the
// decode budget while this picture is decoded, so that Qt's own check backs up ours,
// and put it back afterwards.
class DecodeAllowance {
  public:
    DecodeAllowance() : previous_(QImageReader::allocationLimit()) {
        QImageReader::setAllocationLimit(int(MaxDecodedPictureBytes >> 20) + 1);
    }
    ~DecodeAllowance() { QImageReader::setAllocationLimit(previous_); }
    DecodeAllowance(const DecodeAllowance&) = delete;
    DecodeAllowance& operator=(const DecodeAllowance&) = delete;

  private:
    int previous_;
};

// The decoded pixels of the picture, in the format its reader gives, and the picture
// position of their top-left pixel: the whole picture, or only the wanted part where
// the reader can decode a part by itself (JPEG).
struct PicturePart {
    QImage Pixels;
    QPoint Origin;
    QRect Used; // what the map may show of it, in picture pixels
};

void CheckPictureSize(const QString& path, QSize size, qint64 decodedBytes) {
    if (size.width() > MaxPictureSide || size.height() > MaxPictureSide) {
        throw CatalogueError(QStringLiteral("The picture \"%1\" is %2 x %3 pixels; pictures up "
                                            "to %4 x %4 pixels are accepted.")
                                 .arg(DisplayPath(path))
                                 .arg(size.width())
                                 .arg(size.height())
                                 .arg(MaxPictureSide),
                             ErrorPlace::OfFile(path));
    }
    if (decodedBytes > MaxDecodedPictureBytes) {
        throw CatalogueError(
            QStringLiteral("The picture \"%1\" is %2 x %3 pixels and would take %4 MB of "
                           "memory once decoded; pictures of up to %5 MB are accepted (8192 "
                           "x 8192 pixels at 8 bits a channel). Make it smaller.")
                .arg(DisplayPath(path))
                .arg(size.width())
                .arg(size.height())
                .arg((decodedBytes + (1 << 20) - 1) >> 20)
                .arg(MaxDecodedPictureBytes >> 20),
            ErrorPlace::OfFile(path));
    }
}

PicturePart LoadPicturePart(const QString& path, const QRect& wanted, int describedSide,
                            bool onlyDescribedSquare) {
    QFile file;
    const OpenResult opened = TryOpenRegularFile(file, path);
    if (!opened.Opened()) {
        ThrowPictureError(path, opened.NotRegular && opened.Error == 0
                                    ? QStringLiteral("It is not a regular file.")
                                    : QString::fromLocal8Bit(std::strerror(opened.Error)));
    }
    const QtMessageCapture messages;
    QImageReader reader(&file);
    reader.setAutoTransform(false);
    if (!reader.canRead())
        ThrowPictureError(path, ReaderReason(reader, messages));
    const QSize size = reader.size();
    if (!size.isValid())
        ThrowPictureError(path, ReaderReason(reader, messages));
    QRect usable(QPoint(0, 0), size);
    if (onlyDescribedSquare)
        usable &= QRect(0, 0, describedSide, describedSide);
    const QRect part = wanted & usable;
    // Only a reader that cuts by itself saves memory with a clip rectangle; for the others
    // Qt would decode everything and copy the part, so the whole picture is taken as is.
    const bool readsPart = reader.supportsOption(QImageIOHandler::ClipRect);
    // A picture that shows nothing under the grid must still be readable: decoding one
    // pixel finds a broken file without keeping the whole picture.
    const QRect decoded = !readsPart       ? QRect(QPoint(0, 0), size)
                          : part.isEmpty() ? QRect(0, 0, 1, 1)
                                           : part;
    CheckPictureSize(path, size, DecodedBytes(decoded.size(), reader.imageFormat()));
    if (const QString missing = MissingPictureEnd(file, reader.format()); !missing.isEmpty())
        ThrowPictureError(path, missing);
    if (readsPart)
        reader.setClipRect(decoded);
    DecodeAllowance allowance;
    QImage pixels = reader.read();
    if (pixels.isNull())
        ThrowPictureError(path, ReaderReason(reader, messages));
    if (part.isEmpty())
        return {};
    return {std::move(pixels), decoded.topLeft(), part};
}

// The G x G map image: transparent, with the picture part copied in. The part is
// converted a band of rows at a time, so no second full-size copy of it is made.
QImage ComposeMapImage(int side, QPoint pictureOrigin, const PicturePart& part) {
    QImage image(side, side, QImage::Format_ARGB32);
    if (image.isNull())
        throw CatalogueError(QStringLiteral("Not enough memory for a map image of %1 x %1 "
                                            "pixels.")
                                 .arg(side));
    image.fill(0u);
    // Both rectangles in picture pixels; their overlap is what the picture contributes.
    const QRect shown = part.Used & QRect(pictureOrigin, image.size());
    constexpr int BandRows = 64;
    const qsizetype rowBytes = qsizetype(shown.width()) * 4;
    const bool sameFormat = part.Pixels.format() == QImage::Format_ARGB32;
    for (int top = shown.top(); top <= shown.bottom(); top += BandRows) {
        const int rows = std::min(BandRows, shown.bottom() + 1 - top);
        const QRect band(shown.left() - part.Origin.x(), top - part.Origin.y(), shown.width(),
                         rows);
        // Pixels already in the image's format are copied straight from the picture.
        const QImage converted =
            sameFormat ? QImage() : part.Pixels.copy(band).convertToFormat(QImage::Format_ARGB32);
        for (int row = 0; row < rows; ++row) {
            const uchar* from = sameFormat ? part.Pixels.constScanLine(band.top() + row) +
                                                 qsizetype(band.left()) * 4
                                           : converted.constScanLine(row);
            uchar* to = image.scanLine(top + row - pictureOrigin.y()) +
                        qsizetype(shown.left() - pictureOrigin.x()) * 4;
            std::copy(from, from + rowBytes, to);
        }
    }
    return image;
}

void BuildMapImage(GalaxySet& set) {
    const QString& path = set.Map.MapDescriptionPath;
    const GridEdges grid = EdgesOfGrid(set.Fit);
    const MapDescription map = ReadMapDescription(path);
    const double s = ScaleInDisplayUnit(map, set.DisplayUnit, path);
    const MapCut cut = CutUnderGrid(grid, map, s);
    CheckCut(cut, map, path);
    const int side = int(cut.Side);
    const QPoint origin(HeldOffset(cut.Left), HeldOffset(cut.Top));
    const PicturePart part =
        LoadPicturePart(set.Map.MapFolder + map.ImageFileName, QRect(origin, QSize(side, side)),
                        map.BitmapSize, cut.OnlyDescribedSquare);
    set.Map.MapImage = ComposeMapImage(side, origin, part);
    set.Map.PictureLeft = origin.x();
    set.Map.PictureTop = origin.y();
}

} // namespace

void PrepareMapImage(GalaxySet& set) {
    // Whatever the previous set left behind is gone before anything can fail, so a
    // failure leaves no image that a later release could meet a second time.
    set.Map.MapImage = QImage();
    set.Map.PictureLeft = 0;
    set.Map.PictureTop = 0;
    const auto dropMap = [&set] {
        set.Map.MapPresent = false;
        set.Map.MapImage = QImage();
    };
    try {
        BuildMapImage(set);
    } catch (CatalogueError& error) {
        // What the picture and the description do not place themselves (the cut, the
        // memory for the image) belongs to the map as a whole: its description.
        error.SetPlaceIfUnknown(ErrorPlace::OfFile(set.Map.MapDescriptionPath));
        dropMap();
        throw;
    } catch (...) {
        dropMap();
        throw;
    }
}

} // namespace orvanta
