// Feeds arbitrary bytes to the logo pipeline as the file logo.jpg of a resource folder,
// and holds the result to the promises of watermark.h.
#include "watermark.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int window_width = 500;
constexpr int window_height = 300;
constexpr int faded_alpha_max = 255 / 10;

QTemporaryDir* resource_folder = nullptr;

void require(bool promise, const char* what) {
    if (promise)
        return;
    std::fprintf(stderr, "broken promise: %s\n", what);
    std::abort();
}

void write_logo(const std::uint8_t* data, std::size_t size) {
    QFile logo(QDir(resource_folder->path()).filePath(QStringLiteral("logo.jpg")));
    require(logo.open(QIODevice::WriteOnly | QIODevice::Truncate), "logo.jpg can be written");
    require(logo.write(reinterpret_cast<const char*>(data), qint64(size)) == qint64(size),
            "logo.jpg is written whole");
}

bool alpha_is_faded(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > faded_alpha_max)
                return false;
    return true;
}

void check_watermark(const Watermark& watermark) {
    require(watermark.status != LogoStatus::missing, "an existing logo.jpg is not missing");
    if (watermark.status == LogoStatus::unreadable) {
        require(!watermark.reason.isEmpty(), "an unreadable logo says why");
        require(watermark.image.isNull(), "an unreadable logo gives no image");
        return;
    }
    require(watermark.image.size() == QSize(window_width, window_height),
            "the watermark has the requested size");
    require(watermark.image.format() == QImage::Format_RGBA8888, "the watermark is RGBA8888");
    require(alpha_is_faded(watermark.image), "the watermark is faded to a tenth");
}

} // namespace

// Qt finds its image plugins, JPEG among them, without an application object.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The image plugins warn about every broken input; fatal messages still abort.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    require(QImageReader::supportedImageFormats().contains("jpeg"), "the JPEG plugin loads");
    static QTemporaryDir folder;
    require(folder.isValid(), "a temporary resource folder exists");
    resource_folder = &folder;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    write_logo(data, size);
    check_watermark(
        make_watermark(window_width, window_height, ResourceDirectory(resource_folder->path())));
    return 0;
}
