#pragma once

#include "resource_directory.h"

#include <QImage>
#include <QPixmap>
#include <QString>

class QLabel;
class QWidget;

enum class LogoStatus {
    ok,         // the faded image is ready
    missing,    // no file named "logo.jpg"
    unreadable, // the file exists but could not be read or decoded
};

struct Watermark {
    LogoStatus status = LogoStatus::missing;
    QImage image;      // when ok: exactly the requested size, RGBA8888, alpha faded to a tenth
    QString logo_path; // the path that resource_path gave for "logo.jpg"
    QString reason;    // when unreadable: why, in words
};

// Decodes "logo.jpg" by its content, resizes it with Lanczos-3 to width x height and
// fades its alpha to a tenth. Nothing is cached: every call reads the file anew.
Watermark make_watermark(int width, int height, const ResourceDirectory& resources);

// make_watermark for a window on a screen with `device_pixel_ratio` device pixels to a
// logical one: the logo is resized to the device pixels of width x height, so that it is
// as sharp as text, and the image is marked to show at width x height logical pixels.
Watermark make_watermark_for_screen(int width, int height, qreal device_pixel_ratio,
                                    const ResourceDirectory& resources);

// The main window's one line for standard output when the logo cannot be shown; empty
// when the watermark is ok.
QString watermark_warning(const Watermark& watermark);

// The object name of the label that place_watermark creates.
inline constexpr const char* watermark_label_name = "bg_label";

// Creates the background label of `window`: black, covering the whole window, showing
// `photo` centred, below every other child of the window.
QLabel* place_watermark(QWidget& window, const QPixmap& photo);
