/*
 * A watermark is made ahead on a single worker thread and handed over through a future. Each
 * result carries the logo's file stamp and the pixel ratio it was made from, and taking it
 * compares both with the current ones. On a mismatch, or when prepare() was not called, the
 * watermark is made on the calling thread instead.
 */
#include "prepared_watermark.h"

#include <QFile>

#include <memory>
#include <tuple>

namespace {

QString logo_path(const ResourceDirectory& resources) {
    return resources.resource_path(QStringLiteral("logo.jpg"));
}

} // namespace

bool FileStamp::operator==(const FileStamp& other) const {
    return std::tie(exists, size, modified.tv_sec, modified.tv_nsec, inode, device) ==
           std::tie(other.exists, other.size, other.modified.tv_sec, other.modified.tv_nsec,
                    other.inode, other.device);
}

FileStamp stamp_of(const QString& path) {
    struct stat status {};
    // A failed stat gives the default stamp, so a logo that stays missing still counts as
    // unchanged.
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
    // The stamp is taken before the logo is read: if the file changes in between, the older stamp
    // no longer matches and the result is made again.
    WatermarkSource source = current_watermark_source(device_pixel_ratio, resources);
    return {source, make_watermark_for_screen(width, height, device_pixel_ratio, resources)};
}

PreparedWatermark::PreparedWatermark(int width, int height, ResourceDirectory resources)
    : width(width)
    , height(height)
    , resources(std::move(resources)) {
    worker.setMaxThreadCount(1);
    worker.setExpiryTimeout(-1);
}

// While a result is waiting, further calls do nothing, even for another ratio; take_stamped() then
// notices the difference.
void PreparedWatermark::prepare(qreal device_pixel_ratio) {
    if (made.valid())
        return;
    // QThreadPool takes copyable work only, and a packaged task is not.
    auto task = std::make_shared<std::packaged_task<StampedWatermark()>>(
        [width = width, height = height, device_pixel_ratio, resources = resources] {
            return make_stamped_watermark(width, height, device_pixel_ratio, resources);
        });
    made = task->get_future();
    worker.start([task] { (*task)(); });
}

StampedWatermark PreparedWatermark::take_stamped(qreal device_pixel_ratio) {
    if (made.valid()) {
        // Blocks until the worker is done and empties the future, so prepare() can start anew.
        StampedWatermark ahead = made.get();
        if (ahead.source == current_watermark_source(device_pixel_ratio, resources))
            return ahead;
    }
    return make_stamped_watermark(width, height, device_pixel_ratio, resources);
}

Watermark PreparedWatermark::take(qreal device_pixel_ratio) {
    return take_stamped(device_pixel_ratio).watermark;
}

void PreparedWatermark::wait_until_made() const {
    if (made.valid())
        made.wait();
}

// With one thread, this work waits for whatever is already running there.
void PreparedWatermark::run_on_worker(std::function<void()> work) {
    worker.start(std::move(work));
}
