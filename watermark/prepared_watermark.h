#pragma once

#include "resource_directory.h"
#include "watermark.h"

#include <QThreadPool>

#include <sys/stat.h>

#include <functional>
#include <future>

// What tells one state of a file from another without reading it: its size, modification
// time and inode (on its device), or that there is no such file.
struct FileStamp {
    bool exists = false;
    off_t size = 0;
    timespec modified{};
    ino_t inode = 0;
    dev_t device = 0;

    bool operator==(const FileStamp& other) const;
};
FileStamp stamp_of(const QString& path);

// What a faded logo was made from: the state of "logo.jpg" just before it was read, and the
// device pixel ratio it was made for.
struct WatermarkSource {
    FileStamp logo_file;
    qreal device_pixel_ratio = 0;

    bool operator==(const WatermarkSource& other) const = default;
};
// What a logo made now for `device_pixel_ratio` would be made from.
WatermarkSource current_watermark_source(qreal device_pixel_ratio,
                                         const ResourceDirectory& resources);

struct StampedWatermark {
    WatermarkSource source;
    Watermark watermark;
};
// make_watermark_for_screen, with what it was made from.
StampedWatermark make_stamped_watermark(int width, int height, qreal device_pixel_ratio,
                                        const ResourceDirectory& resources);

// A faded logo made ahead on a worker thread for a window that opens later. The window gets
// it only if "logo.jpg" is still the file it was made from and the window's device pixel
// ratio the one it was made for; otherwise it gets one made anew, just as
// make_watermark_for_screen makes it. The worker touches nothing but its own copies.
class PreparedWatermark {
public:
    PreparedWatermark(int width, int height, ResourceDirectory resources);

    // Starts making one for `device_pixel_ratio` on a worker thread, unless one is being made
    // or waits to be taken.
    void prepare(qreal device_pixel_ratio);
    // The one made ahead while the logo file is unchanged since and it was made for
    // `device_pixel_ratio`, otherwise one made now. Nothing waits to be taken afterwards.
    StampedWatermark take_stamped(qreal device_pixel_ratio);
    Watermark take(qreal device_pixel_ratio);
    // Returns once the one being made, if any, is ready to be taken.
    void wait_until_made() const;
    // Runs `work` on the worker thread once what it was given before is done: the worker
    // does one thing at a time, in the order given.
    void run_on_worker(std::function<void()> work);

private:
    int width;
    int height;
    ResourceDirectory resources;
    std::future<StampedWatermark> made;
    // One thread for every logo made ahead, kept while this lives: a thread of its own for
    // each would leave a little memory behind each time. Declared last, so that it is the
    // first to go, and waits for a logo still being made.
    QThreadPool worker;
};
