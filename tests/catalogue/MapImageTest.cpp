// The map image: where it is cut from the picture, what it holds, and that every failure
// leaves no map behind.
#include "MapImage.h"
#include "CatalogueError.h"
#include "PictureBytes.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

#include <sys/stat.h>

using namespace orvanta;
using namespace orvanta::fixture;

namespace {

// Every pixel tells where it came from, and the alpha varies so a lost or premultiplied
// alpha shows too.
QRgb Pattern(int x, int y) {
    return qRgba(x & 255, y & 255, ((x >> 8) << 4 | (y >> 8)) & 255, 128 + ((x + 2 * y) & 127));
}

void WritePicture(const QString& path, QSize size, const char* format) {
    QImage picture(size, QImage::Format_ARGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            picture.setPixel(x, y, Pattern(x, y));
    ASSERT_TRUE(picture.save(path, format));
}

// Lines 5 to 11 of a description; the defaults describe a 200 x 200 picture at 0.1 kly
// a pixel with the Sun in its middle.
struct Description {
    const char* File = "map.png";
    const char* Unit = "kly";
    const char* System = "Galactic";
    const char* Size = "200";
    const char* Scale = "0.1";
    const char* Top = "100";
    const char* Left = "100";
    int Lines = 11; // fewer lines end the file early
};

void WriteDescription(const QString& path, const Description& d) {
    const char* captions[] = {"Image file name", "Distance unit", "Sky system",   "Picture side",
                              "Pixel length",    "Sun from top",  "Sun from left"};
    const char* values[] = {d.File, d.Unit, d.System, d.Size, d.Scale, d.Top, d.Left};
    QByteArray text = "Test map\r\nfree text\r\n\r\nline 4\r\n";
    for (int i = 0; i < d.Lines - 4; ++i)
        text += QByteArray(captions[i]).leftJustified(29, ' ') + values[i] + "\r\n";
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// The worked example of the map description, shrunk tenfold in display units: X from -3
// to 5 and Y from -2 to 2 kly, largest extent 8, so the grid spans X 6 to -4 and Y 5 to -5.
SceneFit FitOf(double x0, double x1, double y0, double y1, double k) {
    SceneFit fit;
    fit.MinCoord = {x0, y0, 0};
    fit.MaxCoord = {x1, y1, 1};
    fit.Extent = {x1 - x0, y1 - y0, 1};
    fit.SceneScale = k;
    return fit;
}
const SceneFit ExampleFit = FitOf(-3, 5, -2, 2, 5);

// A fresh folder and set for one case, so no file of an earlier case is in the way.
struct MapScene {
    MapScene() {
        Set->DisplayUnit = DistanceUnit::Kly;
        Set->Fit = ExampleFit;
        Set->Map.MapPresent = true;
        Set->Map.MapDescriptionPath = Path("map.txt");
        Set->Map.MapFolder = Dir.path() + QLatin1Char('/');
    }
    QString Path(const char* name) const { return Dir.filePath(QString::fromUtf8(name)); }

    QTemporaryDir Dir;
    std::unique_ptr<GalaxySet> Set = std::make_unique<GalaxySet>();
};

struct CutCase {
    const char* Name;
    Description Map;
    DistanceUnit DisplayUnit = DistanceUnit::Kly;
    SceneFit Fit = ExampleFit;
    QSize Picture{200, 200};
    const char* Format = "PNG";
    bool KeepsAlpha = true; // a BMP file stores the picture opaque
    int Side = 0;
    int PictureLeft = 0;
    int PictureTop = 0;
    QSize Shown{200, 200}; // the picture pixels that may appear in the image
};

const CutCase CutCases[] = {
    // The grid lies inside the picture: a direct cut, 100 pixels from left 50, top 40.
    {.Name = "direct cut", .Map = {}, .Side = 100, .PictureLeft = 50, .PictureTop = 40},
    // The grid reaches 1 kly above the picture and its sides meet the picture's exactly:
    // the top 10 rows are transparent and the picture's bottom 10 rows fall outside.
    {.Name = "bordered cut",
     .Map = {.Size = "100", .Top = "50", .Left = "50"},
     .Picture = {100, 100},
     .Side = 100,
     .PictureLeft = 0,
     .PictureTop = -10,
     .Shown = {100, 100}},
    {.Name = "scale converted to the display unit",
     .Map = {.Unit = "pc", .Scale = "100"},
     .DisplayUnit = DistanceUnit::Kpc,
     .Side = 100,
     .PictureLeft = 50,
     .PictureTop = 40},
    {.Name = "line 7 empty",
     .Map = {.System = ""},
     .Side = 100,
     .PictureLeft = 50,
     .PictureTop = 40},
    {.Name = "line 7 free text",
     .Map = {.System = "drawn by hand, any system"},
     .Side = 100,
     .PictureLeft = 50,
     .PictureTop = 40},
    // Margins of 50.5 and 40.5 pixels go to the even neighbours 50 and 40.
    {.Name = "exact halves round to even",
     .Map = {.Unit = "pc", .Scale = "1", .Top = "101"},
     .DisplayUnit = DistanceUnit::Pc,
     .Fit = FitOf(-29.5, 50.5, -20.5, 19.5, 0.5),
     .Side = 100,
     .PictureLeft = 50,
     .PictureTop = 40},
    {.Name = "picture smaller than described",
     .Map = {},
     .Picture = {130, 120},
     .Side = 100,
     .PictureLeft = 50,
     .PictureTop = 40,
     .Shown = {130, 120}},
    // A bordered cut reaching past the picture's right edge shows only the described
    // 100 x 100 square, even when the file holds more.
    {.Name = "picture larger than described",
     .Map = {.Size = "100", .Top = "50", .Left = "60"},
     .Picture = {130, 130},
     .Side = 100,
     .PictureLeft = 10,
     .PictureTop = -10,
     .Shown = {100, 100}},
    {.Name = "format chosen by content",
     .Map = {.File = "map.jpg"},
     .Format = "BMP",
     .KeepsAlpha = false,
     .Side = 100,
     .PictureLeft = 50,
     .PictureTop = 40},
    // A set far from the Sun: the picture lies wholly outside the grid, the image is
    // transparent and its offset is held just outside the picture.
    {.Name = "grid far from the picture",
     .Map = {},
     .Fit = FitOf(1e9 - 3, 1e9 + 5, -2, 2, 5),
     .Side = 100,
     .PictureLeft = 50,
     .PictureTop = -MaxMapImageSide},
};

TEST(MapImage, CutsTheGridOutOfThePicture) {
    for (const CutCase& c : CutCases) {
        SCOPED_TRACE(c.Name);
        MapScene scene;
        ASSERT_TRUE(scene.Dir.isValid());
        WriteDescription(scene.Path("map.txt"), c.Map);
        WritePicture(scene.Path(c.Map.File), c.Picture, c.Format);
        scene.Set->DisplayUnit = c.DisplayUnit;
        scene.Set->Fit = c.Fit;

        PrepareMapImage(*scene.Set);

        const QImage& image = scene.Set->Map.MapImage;
        EXPECT_TRUE(scene.Set->Map.MapPresent);
        ASSERT_EQ(image.format(), QImage::Format_ARGB32);
        ASSERT_EQ(image.size(), QSize(c.Side, c.Side));
        EXPECT_EQ(scene.Set->Map.PictureLeft, c.PictureLeft);
        EXPECT_EQ(scene.Set->Map.PictureTop, c.PictureTop);
        int wrong = 0;
        for (int j = 0; j < c.Side; ++j) {
            for (int i = 0; i < c.Side; ++i) {
                const int x = c.PictureLeft + i, y = c.PictureTop + j;
                const bool inside = x >= 0 && y >= 0 && x < c.Shown.width() && y < c.Shown.height();
                const QRgb opaque = c.KeepsAlpha ? 0u : 0xff000000u;
                const QRgb expected = inside ? Pattern(x, y) | opaque : 0u;
                if (image.pixel(i, j) != expected && wrong++ == 0)
                    ADD_FAILURE() << "pixel " << i << "," << j << " is " << std::hex
                                  << image.pixel(i, j) << ", expected " << expected;
            }
        }
        EXPECT_EQ(wrong, 0);
    }
}

// The shipped map under a set 120 kpc wide centred on the Sun: the grid is wider than the
// picture, and the Sun's marker must lie right under the Sun's place in the scene.
TEST(MapImage, ShippedMilkyWayMapPutsTheSunUnderTheSun) {
    auto set = std::make_unique<GalaxySet>();
    set->DisplayUnit = DistanceUnit::Kpc;
    set->Fit = FitOf(-60, 60, -60, 60, 40.0 / 120);
    set->Map.MapPresent = true;
    set->Map.MapFolder = QStringLiteral(ORVANTA_DATA_DIR "/");
    set->Map.MapDescriptionPath = set->Map.MapFolder + QStringLiteral("Milky Way map.txt");

    PrepareMapImage(*set);

    // 0.05 kpc a pixel; the Sun is at picture column 512, row 676, and at the scene
    // centre, 1500 pixels from the image's top and left edges.
    const QImage& image = set->Map.MapImage;
    ASSERT_EQ(image.size(), QSize(3000, 3000));
    EXPECT_EQ(set->Map.PictureLeft, 512 - 1500);
    EXPECT_EQ(set->Map.PictureTop, 676 - 1500);
    const QRgb sun = image.pixel(1500, 1500);
    EXPECT_EQ(qAlpha(sun), 255);
    EXPECT_GT(qRed(sun), 200);
    EXPECT_LT(qBlue(sun), 120);
    EXPECT_EQ(image.pixel(0, 0), 0u); // empty space stays transparent
}

enum class PictureFile {
    Good,
    Missing,
    Garbage,
    Truncated,
    Huge,
    PngCutAfter40Bytes,
    BmpCutShort,
    JpegCutShort,
    GifCutShort,
    BmpHeaderOnly,  // 254 bytes whose header claims 16384 x 16384 pixels
    Png16BitHeader, // a header claiming 16384 x 16384 pixels of 16 bits a channel
    Fifo,
};

struct FailureCase {
    const char* Name;
    Description Map;
    const char* Message; // the start of the error text; {map} and {picture} stand for paths
    PictureFile Picture = PictureFile::Good;
    double SceneScale = 5;
    bool WriteMap = true;
};

const FailureCase FailureCases[] = {
    {"missing description",
     {},
     "Cannot open file \"{map}\". No such file or directory",
     PictureFile::Good,
     5,
     false},
    {"missing picture",
     {},
     "Cannot load the picture \"{picture}\". No such file or directory",
     PictureFile::Missing},
    {"picture of no known format",
     {},
     "Cannot load the picture \"{picture}\". Unsupported image format",
     PictureFile::Garbage},
    {"picture cut short", {}, "Cannot load the picture \"{picture}\". ", PictureFile::Truncated},
    {"picture too large",
     {},
     "The picture \"{picture}\" is 16385 x 1 pixels; pictures up to 16384 x 16384 pixels are "
     "accepted.",
     PictureFile::Huge},
    // Readers that would make up the missing pixels of a cut-off file.
    {"PNG cut after 40 bytes",
     {},
     "Cannot load the picture \"{picture}\". The file is damaged or is no picture in a format "
     "that can be read",
     PictureFile::PngCutAfter40Bytes},
    {"BMP cut short",
     {.File = "map.bmp"},
     "Cannot load the picture \"{picture}\". The file ends before all of its pixels",
     PictureFile::BmpCutShort},
    {"JPEG cut short",
     {.File = "map.jpg"},
     "Cannot load the picture \"{picture}\". The file ends before all of its pixels",
     PictureFile::JpegCutShort},
    {"GIF cut short",
     {.File = "map.gif"},
     "Cannot load the picture \"{picture}\". The file ends before all of its pixels",
     PictureFile::GifCutShort},
    // Small files that would take gigabytes once decoded are refused from their header.
    {"BMP header claiming a huge picture",
     {.File = "map.bmp"},
     "The picture \"{picture}\" is 16384 x 16384 pixels and would take 1024 MB of memory once "
     "decoded; pictures of up to 256 MB are accepted",
     PictureFile::BmpHeaderOnly},
    {"16-bit PNG claiming a huge picture",
     {},
     "The picture \"{picture}\" is 16384 x 16384 pixels and would take 2048 MB of memory once "
     "decoded;",
     PictureFile::Png16BitHeader},
    {"picture is a FIFO",
     {},
     "Cannot load the picture \"{picture}\". It is not a regular file.",
     PictureFile::Fifo},
    {"size not a whole number", {.Size = "2O0"}, "'2O0' is not a valid integer value"},
    {"left not a whole number", {.Left = "1.5"}, "'1.5' is not a valid integer value"},
    {"scale not a number", {.Scale = "0,1"}, "'0,1' is not a valid floating point value"},
    {"unknown unit", {.Unit = "KLY"}, "'KLY' is not a valid distance unit"},
    {"description ends early", {.Lines = 8}, "'' is not a valid floating point value"},
    {"size 0",
     {.Size = "0"},
     "The map description \"{map}\" gives BitmapSize 0; it must be between 1 and 65536."},
    {"size too large",
     {.Size = "65537"},
     "The map description \"{map}\" gives BitmapSize 65537; it must be between 1 and 65536."},
    {"Sun too far below the top",
     {.Top = "10000001"},
     "The map description \"{map}\" gives SunToTop 10000001; it must be between -10000000 and "
     "10000000."},
    {"Sun too far left of the picture",
     {.Left = "-10000001"},
     "The map description \"{map}\" gives SunToLeft -10000001; it must be between -10000000 and "
     "10000000."},
    {"scale 0",
     {.Scale = "0"},
     "The map description \"{map}\" gives BitmapScale 0; it must be greater than 0."},
    {"negative scale",
     {.Scale = "-0.1"},
     "The map description \"{map}\" gives BitmapScale -0.1; it must be greater than 0."},
    {"scale overflowing the display unit",
     {.Unit = "Gpc", .Scale = "1e300"},
     "The map description \"{map}\" gives BitmapScale 1e+300 Gpc, which is inf kly; it must be "
     "a finite length greater than 0."},
    {"image too wide",
     {.Scale = "0.0001"},
     "The map description \"{map}\" gives BitmapScale 0.0001 kly, which makes the map image of "
     "this set 100000 pixels wide; it must be between 1 and 8192."},
    {"image narrower than a pixel",
     {.Scale = "1000"},
     "The map description \"{map}\" gives BitmapScale 1000 kly, which makes the map image of "
     "this set 0 pixels wide; it must be between 1 and 8192."},
    {"scene without a usable scale",
     {},
     "The map image of the map description \"{map}\" cannot be computed for this set.",
     PictureFile::Good,
     0},
};

void WriteFailurePicture(const QString& path, PictureFile kind) {
    switch (kind) {
    case PictureFile::Good:
        WritePicture(path, {200, 200}, "PNG");
        break;
    case PictureFile::Huge:
        WritePicture(path, {16385, 1}, "PNG");
        break;
    case PictureFile::Garbage: {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("\x89PNG but not really a picture");
        break;
    }
    case PictureFile::Truncated: {
        // A sound header whose pixel data end early: known format and size, no pixels.
        WritePicture(path, {200, 200}, "PNG");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.resize(file.size() / 2));
        break;
    }
    case PictureFile::PngCutAfter40Bytes:
        WritePicture(path, {200, 200}, "PNG");
        CutFile(path, 40);
        break;
    case PictureFile::BmpCutShort:
        WritePicture(path, {200, 200}, "BMP");
        CutFile(path, 1000);
        break;
    case PictureFile::JpegCutShort:
        WritePicture(path, {200, 200}, "JPEG");
        CutFile(path, 1000);
        break;
    case PictureFile::GifCutShort:
        WriteBytes(path, QByteArray(SmallGif, sizeof SmallGif - 1).left(40));
        break;
    case PictureFile::BmpHeaderOnly:
        WriteBytes(path, BmpHeader(16384, 16384, 24) + QByteArray(200, '\x80'));
        break;
    case PictureFile::Png16BitHeader:
        WriteBytes(path, PngHeader(16384, 16384, 16));
        break;
    case PictureFile::Fifo:
        ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        break;
    case PictureFile::Missing:
        break;
    }
}

TEST(MapImage, EveryFailureLeavesNoMap) {
    for (const FailureCase& c : FailureCases) {
        SCOPED_TRACE(c.Name);
        MapScene scene;
        ASSERT_TRUE(scene.Dir.isValid());
        if (c.WriteMap)
            WriteDescription(scene.Path("map.txt"), c.Map);
        WriteFailurePicture(scene.Path(c.Map.File), c.Picture);
        scene.Set->Fit.SceneScale = c.SceneScale;
        // What an earlier set left behind must not survive a failed preparation.
        scene.Set->Map.MapImage = QImage(4, 4, QImage::Format_ARGB32);

        QString message;
        try {
            PrepareMapImage(*scene.Set);
        } catch (const CatalogueError& error) {
            message = error.message();
        }

        const QString expected =
            QString::fromUtf8(c.Message)
                .replace("{map}", QDir::toNativeSeparators(scene.Path("map.txt")))
                .replace("{picture}", QDir::toNativeSeparators(scene.Path(c.Map.File)));
        EXPECT_TRUE(message.startsWith(expected)) << message.toStdString();
        EXPECT_FALSE(scene.Set->Map.MapPresent);
        EXPECT_TRUE(scene.Set->Map.MapImage.isNull());
    }
}

// Peak resident memory of this process in MB since the last ResetPeakMemory, or -1 where
// the system cannot tell.
void ResetPeakMemory() {
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

qint64 PeakMemoryMB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong() / 1024;
    }
    return -1;
}

// The largest picture the decode budget accepts, cut into the largest map image: the
// two together must stay near 600 MB (a 16384-pixel PNG once took 2 GB).
TEST(MapImage, LargestAcceptedPictureStaysNear600MB) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer keeps freed memory and its own shadow";
#endif
    MapScene scene;
    {
        QImage picture(8192, 8192, QImage::Format_ARGB32);
        picture.fill(qRgba(10, 20, 30, 255));
        ASSERT_TRUE(picture.save(scene.Path("map.png"), "PNG", 100));
    }
    // The 10 kly grid of the example at 8192 pixels to 10 kly: an 8192-pixel map image.
    WriteDescription(scene.Path("map.txt"),
                     {.Size = "8192", .Scale = "0.001220703125", .Top = "4915", .Left = "4096"});
    ResetPeakMemory();
    const qint64 before = PeakMemoryMB();
    PrepareMapImage(*scene.Set);
    const qint64 peak = PeakMemoryMB();
    EXPECT_EQ(scene.Set->Map.MapImage.width(), MaxMapImageSide);
    EXPECT_EQ(scene.Set->Map.MapImage.pixel(100, 100), qRgba(10, 20, 30, 255));
    if (before < 0 || peak < 0)
        GTEST_SKIP() << "no peak memory figure on this system";
    EXPECT_LT(peak, 600) << "peak " << peak << " MB, " << before << " MB before";
}

} // namespace
