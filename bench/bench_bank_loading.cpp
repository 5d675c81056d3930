// load_quizzes_from_files on generated banks of 100, 10,000 and 100,000 questions per
// topic, written to a temporary folder at start. The time column is a load in a process
// that has loaded before (its heap already mapped). Each size also reports the median of
// three first loads, each in a child process forked for it before any timing, as at the
// program's start:
//   first_ms       the time of a first load
//   files_MB       the four files together
//   peak_MB        the rise of the peak resident memory during a first load
//   peak_per_file  peak_MB / files_MB
//   kept_MB        what the loaded questions still take once the first load is done
#include "load_quizzes.h"
#include "quiz_files.h"
#include "recording_message_boxes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int question_counts[] = {100, 10'000, 100'000};
constexpr int first_load_runs = 3;

// One question of about the size of a shipped one (400 to 450 bytes), different in each.
QByteArray generated_question(const char* topic, int number) {
    const QByteArray n = QByteArray::number(number);
    const QByteArray letter(1, static_cast<char>('A' + number % 4));
    return R"({"question": "Question )" + n + " of " + topic +
           R"(: which of these statements about the subject\nis the one that holds?",)"
           R"( "options": ["A. The first statement, number )" +
           n +
           R"(", "B. The second statement", "C. The third statement, a longer one",)"
           R"( "D. The fourth"], "answer": ")" +
           letter + R"(", "rationale": "Statement )" + letter + R"( holds for question )" + n +
           R"(; the others hold only in rare cases that the question rules out, )"
           R"(as the explanation of this topic sets out in full."})";
}

bool write_bank(const QString& path, const char* topic, int count) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    file.write("[\n");
    for (int number = 1; number <= count; ++number) {
        file.write(generated_question(topic, number));
        file.write(number < count ? ",\n" : "\n");
    }
    file.write("]\n");
    return file.error() == QFileDevice::NoError;
}

// A folder holding the four banks, `count` questions each, and their total size.
struct GeneratedBanks {
    QString folder;
    qint64 total_bytes = 0;
};

std::optional<GeneratedBanks> generate_banks(const QString& folder, int count) {
    if (!QDir().mkpath(folder))
        return std::nullopt;
    GeneratedBanks banks{folder};
    for (const QuizFile& row : quiz_files) {
        const QString path = QDir(folder).filePath(QString::fromUtf8(row.filename));
        if (!write_bank(path, row.topic, count))
            return std::nullopt;
        banks.total_bytes += QFile(path).size();
    }
    return banks;
}

constexpr double megabyte = 1024.0 * 1024.0;

// The resident size of this process, from /proc/self/statm; -1 when unknown.
qint64 resident_bytes() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toLongLong() * sysconf(_SC_PAGESIZE) : -1;
}

// What the first load of a process takes, as the program's start does it.
struct FirstLoad {
    double milliseconds = -1;
    qint64 peak_rise = -1; // peak resident size (ru_maxrss) above the size at start
    qint64 kept = -1;      // resident size after loading above the size at start
};

// What the child reports through the pipe.
struct ChildFigures {
    qint64 resident_at_start = -1;
    qint64 resident_after = -1;
    qint64 nanoseconds = -1;
};

ChildFigures load_in_this_process(const ResourceDirectory& resources) {
    ChildFigures figures{resident_bytes()};
    const auto start = std::chrono::steady_clock::now();
    RecordingMessageBoxes boxes;
    const AllQuizzes quizzes = load_quizzes_from_files(boxes, resources);
    const auto end = std::chrono::steady_clock::now();
    if (!quizzes.isEmpty()) {
        figures.resident_after = resident_bytes();
        figures.nanoseconds = std::chrono::nanoseconds(end - start).count();
    }
    return figures;
}

// One load in a child process forked for it; -1 figures when that fails.
FirstLoad measure_first_load(const ResourceDirectory& resources) {
    int pipe_ends[2];
    if (pipe(pipe_ends) != 0)
        return {};
    const pid_t child = fork();
    if (child == 0) {
        close(pipe_ends[0]);
        const ChildFigures figures = load_in_this_process(resources);
        const bool written = write(pipe_ends[1], &figures, sizeof figures) == sizeof figures;
        _exit(written ? 0 : 1);
    }
    close(pipe_ends[1]);
    ChildFigures figures;
    const bool received =
        child > 0 && read(pipe_ends[0], &figures, sizeof figures) == sizeof figures;
    close(pipe_ends[0]);
    rusage usage{};
    int status = 0;
    if (child < 0 || wait4(child, &status, 0, &usage) != child || !received ||
        figures.nanoseconds < 0)
        return {};
    return {static_cast<double>(figures.nanoseconds) / 1e6,
            usage.ru_maxrss * 1024 - figures.resident_at_start,
            figures.resident_after - figures.resident_at_start};
}

// The median of each figure over `runs` first loads.
FirstLoad median_first_load(const ResourceDirectory& resources, int runs) {
    std::vector<FirstLoad> loads;
    for (int run = 0; run < runs; ++run)
        loads.push_back(measure_first_load(resources));
    const auto median_of = [&](auto field) {
        std::vector<double> values;
        for (const FirstLoad& load : loads)
            values.push_back(static_cast<double>(load.*field));
        std::ranges::nth_element(values, values.begin() + values.size() / 2);
        return values[values.size() / 2];
    };
    return {median_of(&FirstLoad::milliseconds),
            static_cast<qint64>(median_of(&FirstLoad::peak_rise)),
            static_cast<qint64>(median_of(&FirstLoad::kept))};
}

// The loaded questions are destroyed outside the timing: the program keeps them until it
// ends.
void load_generated_banks(benchmark::State& state, const ResourceDirectory& resources, int count) {
    for (auto _ : state) {
        RecordingMessageBoxes boxes;
        auto quizzes = std::make_unique<AllQuizzes>(load_quizzes_from_files(boxes, resources));
        if (quizzes->isEmpty()) {
            state.SkipWithError("the generated banks did not load");
            return;
        }
        state.PauseTiming();
        quizzes.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * count * qsizetype(quiz_files.size()));
}

void register_size(const GeneratedBanks& banks, int count) {
    const ResourceDirectory resources(banks.folder);
    const FirstLoad first = median_first_load(resources, first_load_runs);
    const auto files_mb = static_cast<double>(banks.total_bytes) / megabyte;
    const auto peak_mb = static_cast<double>(first.peak_rise) / megabyte;
    const std::string name = "load_quizzes_from_files/" + std::to_string(count);
    benchmark::RegisterBenchmark(name.c_str(), [=](benchmark::State& state) {
        load_generated_banks(state, resources, count);
        state.counters["first_ms"] = first.milliseconds;
        state.counters["files_MB"] = files_mb;
        state.counters["peak_MB"] = peak_mb;
        state.counters["peak_per_file"] = peak_mb / files_mb;
        state.counters["kept_MB"] = static_cast<double>(first.kept) / megabyte;
    })->Unit(benchmark::kMillisecond);
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    QTemporaryDir root;
    if (!root.isValid())
        return 1;
    // The first loads of every size are measured before any timing, from the same small
    // process.
    for (const int count : question_counts) {
        const auto banks = generate_banks(root.filePath(QString::number(count)), count);
        if (!banks)
            return 1;
        register_size(*banks, count);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
