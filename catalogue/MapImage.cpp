#include "MapImage.h"

#include "CatalogueError.h"
#include "DistanceUnits.h"
#include "MapDescription.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>

#include <algorithm>
#include <cmath>

namespace orvanta {

namespace {

// Pictures beyond this side are refused before they are decoded: one of 16384 x 16384
// pixels already needs 1 GiB once decoded.
constexpr int MaxPictureSide = 16384;

QString Native(const QString& path) {
    return QDir::toNativeSeparators(path);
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

QString PictureFailureReason(const QImageReader& reader, const QString& path) {
    const QFileInfo info(path);
    if (!info.exists())
        return QStringLiteral("No such file or directory");
    if (info.isDir())
        return QStringLiteral("Is a directory");
    return reader.errorString();
}

[[noreturn]] void ThrowPictureError(const QImageReader& reader, const QString& path) {
    throw CatalogueError(QStringLiteral("Cannot load the picture \"%1\". %2")
                             .arg(Native(path), PictureFailureReason(reader, path)));
}

// Qt refuses to decode pictures above a process-wide memory limit. Raise it while this
// picture, already checked against MaxPictureSide, is decoded (at most 8 bytes a pixel
// for 16-bit pictures), and put it back afterwards.
class DecodeAllowance {
  public:
    explicit DecodeAllowance(QSize size) : previous_(QImageReader::allocationLimit()) {
        const qint64 megabytes = qint64(size.width()) * size.height() * 8 / (1 << 20) + 1;
        if (previous_ > 0 && megabytes > previous_)
            QImageReader::setAllocationLimit(int(megabytes));
    }
    ~DecodeAllowance() { QImageReader::setAllocationLimit(previous_); }
    DecodeAllowance(const DecodeAllowance&) = delete;
    DecodeAllowance& operator=(const DecodeAllowance&) = delete;

  private:
    int previous_;
};

// The pixels of the picture that the map image shows, in QImage::Format_ARGB32, and
// the picture position of their top-left pixel. Only that part is converted.
struct PicturePart {
    QImage Pixels;
    QPoint Origin;
};

PicturePart LoadPicturePart(const QString& path, const QRect& wanted, int describedSide,
                            bool onlyDescribedSquare) {
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(false);
    if (!reader.canRead())
        ThrowPictureError(reader, path);
    const QSize size = reader.size();
    if (!size.isValid())
        ThrowPictureError(reader, path);
    if (size.width() > MaxPictureSide || size.height() > MaxPictureSide) {
        throw CatalogueError(QStringLiteral("The picture \"%1\" is %2 x %3 pixels; pictures up "
                                            "to %4 x %4 pixels are accepted.")
                                 .arg(Native(path))
                                 .arg(size.width())
                                 .arg(size.height())
                                 .arg(MaxPictureSide));
    }
    QRect usable(QPoint(0, 0), size);
    if (onlyDescribedSquare)
        usable &= QRect(0, 0, describedSide, describedSide);
    const QRect part = wanted & usable;
    // A picture that shows nothing under the grid must still be readable: decoding one
    // pixel finds a broken file without keeping the whole picture.
    reader.setClipRect(part.isEmpty() ? QRect(0, 0, 1, 1) : part);
    DecodeAllowance allowance(size);
    QImage pixels = reader.read();
    if (pixels.isNull())
        ThrowPictureError(reader, path);
    if (part.isEmpty())
        return {};
    return {pixels.convertToFormat(QImage::Format_ARGB32), part.topLeft()};
}

// The G x G map image: transparent, with the picture part copied in row by row.
QImage ComposeMapImage(int side, QPoint pictureOrigin, const PicturePart& part) {
    QImage image(side, side, QImage::Format_ARGB32);
    if (image.isNull())
        throw CatalogueError(QStringLiteral("Not enough memory for a map image of %1 x %1 "
                                            "pixels.")
                                 .arg(side));
    image.fill(0u);
    // Both rectangles in picture pixels; their overlap is what the picture contributes.
    const QRect shown = QRect(part.Origin, part.Pixels.size()) & QRect(pictureOrigin, image.size());
    const qsizetype rowBytes = qsizetype(shown.width()) * 4;
    for (int row = shown.top(); row <= shown.bottom(); ++row) {
        const uchar* from = part.Pixels.constScanLine(row - part.Origin.y()) +
                            qsizetype(shown.left() - part.Origin.x()) * 4;
        uchar* to = image.scanLine(row - pictureOrigin.y()) +
                    qsizetype(shown.left() - pictureOrigin.x()) * 4;
        std::copy(from, from + rowBytes, to);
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
    try {
        BuildMapImage(set);
    } catch (...) {
        set.Map.MapPresent = false;
        set.Map.MapImage = QImage();
        throw;
    }
}

} // namespace orvanta
