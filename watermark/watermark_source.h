#pragma once

#include "resource_directory.h"
#include "watermark.h"

#include <sys/stat.h>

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
