#include "prepared_watermark.h"

#include <QFile>

#include <memory>
#include <tuple>

namespace {

QString logo_path(const ResourceDirectory& resources) {
    return resources.resource_path(QStringLiteral("logo.jpg"));
}

PreparedWatermark::Made make_stamped(int width, int height, qreal device_pixel_ratio,
                                     const ResourceDirectory& resources) {
    FileStamp logo_file = stamp_of(logo_path(resources));
    return {logo_file, device_pixel_ratio,
            make_watermark_for_screen(width, height, device_pixel_ratio, resources)};
}

} // namespace

bool FileStamp::operator==(const FileStamp& other) const {
    return std::tie(exists, size, modified.tv_sec, modified.tv_nsec, inode, device) ==
           std::tie(other.exists, other.size, other.modified.tv_sec, other.modified.tv_nsec,
                    other.inode, other.device);
}

FileStamp stamp_of(const QString& path) {
    struct stat status {};
    if (stat(QFile::encodeName(path).constData(), &status) != 0)
        return {};
    return {true, status.st_size, status.st_mtim, status.st_ino, status.st_dev};
}

PreparedWatermark::PreparedWatermark(int width, int height, ResourceDirectory resources)
    : width(width)
    , height(height)
    , resources(std::move(resources)) {
    worker.setMaxThreadCount(1);
    worker.setExpiryTimeout(-1);
}

void PreparedWatermark::prepare(qreal device_pixel_ratio) {
    if (made.valid())
        return;
    // QThreadPool takes copyable work only, and a packaged task is not.
    auto task = std::make_shared<std::packaged_task<Made()>>(
        [width = width, height = height, device_pixel_ratio, resources = resources] {
            return make_stamped(width, height, device_pixel_ratio, resources);
        });
    made = task->get_future();
    worker.start([task] { (*task)(); });
}

Watermark PreparedWatermark::take(qreal device_pixel_ratio) {
    if (made.valid()) {
        Made ahead = made.get();
        if (ahead.device_pixel_ratio == device_pixel_ratio &&
            ahead.logo_file == stamp_of(logo_path(resources)))
            return std::move(ahead.watermark);
    }
    return make_watermark_for_screen(width, height, device_pixel_ratio, resources);
}

void PreparedWatermark::wait_until_made() const {
    if (made.valid())
        made.wait();
}
