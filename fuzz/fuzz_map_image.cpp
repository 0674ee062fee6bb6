// Map preparation with generated geometry and pictures: the description's numbers, the
// set's fit and display unit, and a picture that is either drawn from the input in one
// of the formats Qt reads or taken as raw bytes (to reach the readers' own checks).
#include "FuzzFiles.h"

#include "CatalogueError.h"
#include "MapImage.h"

#include <QBuffer>
#include <QImage>

#include <fuzzer/FuzzedDataProvider.h>

#include <memory>

namespace {

const char* const Units[] = {"AU", "ly", "kly", "Mly", "Gly", "pc", "kpc", "Mpc", "Gpc"};
const char* const Formats[] = {"PNG", "BMP", "JPEG", "PPM", "PGM", "XBM"};

// The caption is padded with spaces to 29 columns before the value: "Unit" is followed by 25
// spaces, then "Mpc", then CRLF.
QByteArray DescriptionLine(const char* caption, const QByteArray& value) {
    return QByteArray(caption).leftJustified(29, ' ') + value + "\r\n";
}

QByteArray Description(FuzzedDataProvider& in, const QByteArray& pictureName) {
    // Four header lines, then the captioned lines. Picture and System are fixed; the others come
    // from the input.
    QByteArray text = "Fuzzed map\r\n\r\n\r\n\r\n";
    text += DescriptionLine("Picture", pictureName);
    text += DescriptionLine("Unit", in.PickValueInArray(Units));
    text += DescriptionLine("System", "Galactic");
    // The range includes zero and negative sides as well as large ones.
    text += DescriptionLine("Side", QByteArray::number(in.ConsumeIntegralInRange(-2, 70000)));
    text +=
        DescriptionLine("Scale", QByteArray::number(in.ConsumeFloatingPoint<double>(), 'g', 17));
    text +=
        DescriptionLine("Top", QByteArray::number(in.ConsumeIntegralInRange(-20000000, 20000000)));
    text +=
        DescriptionLine("Left", QByteArray::number(in.ConsumeIntegralInRange(-20000000, 20000000)));
    return text;
}

QByteArray DrawnPicture(FuzzedDataProvider& in) {
    // Each pixel takes 4 input bytes; once the input runs out, the provider returns zeros, so the
    // picture still fills.
    const int width = in.ConsumeIntegralInRange(1, 64);
    const int height = in.ConsumeIntegralInRange(1, 64);
    const char* format = in.PickValueInArray(Formats);
    QImage picture(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, in.ConsumeIntegral<quint32>());
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, format);
    // Sometimes cut short, as a download that stopped.
    if (in.ConsumeBool())
        bytes.truncate(in.ConsumeIntegralInRange<qsizetype>(0, bytes.size()));
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Starts the application object once, before any input, so Qt can find its picture plugins.
    orvanta::fuzz::StartQt();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace orvanta;
    FuzzedDataProvider in(data, size);
    auto set = std::make_unique<GalaxySet>();
    // The display unit comes from 0..8, cast straight to DistanceUnit.
    set->DisplayUnit = static_cast<DistanceUnit>(in.ConsumeIntegralInRange(0, 8));
    SceneFit& fit = set->Fit;
    // Z is fixed at 0 and 1, so only the x and y extents and the scale vary.
    fit.MinCoord = {in.ConsumeFloatingPoint<double>(), in.ConsumeFloatingPoint<double>(), 0};
    fit.MaxCoord = {in.ConsumeFloatingPoint<double>(), in.ConsumeFloatingPoint<double>(), 1};
    fit.SceneScale = in.ConsumeFloatingPoint<double>();
    // The order of consumption matters: the raw flag comes before the description, so a raw
    // picture is whatever bytes the description left over.
    const bool raw = in.ConsumeBool();
    const QByteArray description = Description(in, "map.pic");
    const QByteArray picture =
        raw ? QByteArray::fromStdString(in.ConsumeRemainingBytesAsString()) : DrawnPicture(in);
    set->Map.MapPresent = true;
    // The description names "map.pic", which is written into the same folder. Both files are
    // overwritten by every input.
    set->Map.MapFolder = fuzz::FolderPath();
    set->Map.MapDescriptionPath = fuzz::Write(QStringLiteral("map.txt"), description);
    fuzz::Write(QStringLiteral("map.pic"), picture);
    try {
        PrepareMapImage(*set);
    } catch (const CatalogueError&) {
        // Checks that a failed preparation clears MapPresent and leaves no image.
        if (set->Map.MapPresent || !set->Map.MapImage.isNull())
            __builtin_trap(); // a failure must leave no map behind
        return 0;
    }
    const QImage& image = set->Map.MapImage;
    // A success must give a non-null square image no wider than MaxMapImageSide.
    if (image.isNull() || image.width() != image.height() || image.width() > MaxMapImageSide)
        __builtin_trap();
    return 0;
}
