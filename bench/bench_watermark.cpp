// make_watermark from reading logo.jpg to the faded image, for the two window sizes, from
// the shipped logo and from a large one made at start.
#include "watermark.h"

#include <QCoreApplication>
#include <QImage>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void make_watermark_of(benchmark::State& state, const ResourceDirectory& resources, int width,
                       int height) {
    for (auto _ : state) {
        const Watermark watermark = make_watermark(width, height, resources);
        if (watermark.status != LogoStatus::ok) {
            state.SkipWithError("the logo could not be read");
            break;
        }
        // Using the pixels here keeps the compiler from dropping the work as unused; constBits
        // does so without detaching the image, which could add a copy to the timing.
        benchmark::DoNotOptimize(watermark.image.constBits());
    }
}

// The shipped logo enlarged to 4000x2000, as a photo-sized JPEG.
bool write_large_logo(const QString& folder) {
    // An unreadable logo gives a null image, which stays null when scaled and fails to save, so
    // the result is false and main exits with 1.
    const QImage shipped(QString(SHIPPED_DATA_DIR) + "/logo.jpg");
    const QImage large =
        shipped.scaled(4000, 2000, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return large.save(folder + "/logo.jpg", "JPEG", 90);
}

void register_sizes(const char* logo, const ResourceDirectory& resources) {
    // Two sizes for each of the two logos give four benchmarks, with names such as
    // make_watermark/shipped_800x400/400x200.
    for (const QSize size : {QSize(400, 200), QSize(500, 300)}) {
        const std::string name = std::string("make_watermark/") + logo + "/" +
                                 std::to_string(size.width()) + "x" + std::to_string(size.height());
        benchmark::RegisterBenchmark(name.c_str(), make_watermark_of, resources, size.width(),
                                     size.height())
            ->Unit(benchmark::kMillisecond);
    }
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    // QTemporaryDir deletes its folder when destroyed, so it has to outlive
    // RunSpecifiedBenchmarks: registering only stores the benchmarks, and the large logo is read
    // during the run.
    QTemporaryDir large_logo_folder;
    if (!large_logo_folder.isValid() || !write_large_logo(large_logo_folder.path()))
        return 1;
    register_sizes("shipped_800x400", ResourceDirectory(SHIPPED_DATA_DIR));
    register_sizes("large_4000x2000", ResourceDirectory(large_logo_folder.path()));
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
