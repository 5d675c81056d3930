/*
 * Records which state of the logo file an image was made from, so that a later stamp can be
 * compared with it. Only file metadata is read for the stamp; the image itself comes from
 * make_watermark_for_screen.
 */
#include "watermark_source.h"

#include <QFile>

#include <tuple>

namespace {

QString logo_path(const ResourceDirectory& resources) {
    return resources.resource_path(QStringLiteral("logo.jpg"));
}

} // namespace

bool FileStamp::operator==(const FileStamp& other) const {
    // timespec has no equality of its own, so its seconds and nanoseconds are compared separately.
    return std::tie(exists, size, modified.tv_sec, modified.tv_nsec, inode, device) ==
           std::tie(other.exists, other.size, other.modified.tv_sec, other.modified.tv_nsec,
                    other.inode, other.device);
}

FileStamp stamp_of(const QString& path) {
    struct stat status {};
    // Any failure of stat counts as no file, and two such stamps compare equal.
    if (stat(QFile::encodeName(path).constData(), &status) != 0)
        return {};
    return {true, status.st_size, status.st_mtim, status.st_ino, status.st_dev};
}

WatermarkSource current_watermark_source(qreal device_pixel_ratio,
                                         const ResourceDirectory& resources) {
    return {stamp_of(logo_path(resources)), device_pixel_ratio};
}

StampedWatermark make_stamped_watermark(int width, int height, qreal device_pixel_ratio,
                                        const ResourceDirectory& resources) {
    // Stamped before reading: if the file changes in between, the older stamp no longer matches
    // and the image counts as outdated. The reverse order could pair old pixels with a new stamp.
    WatermarkSource source = current_watermark_source(device_pixel_ratio, resources);
    return {source, make_watermark_for_screen(width, height, device_pixel_ratio, resources)};
}
