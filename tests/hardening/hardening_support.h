#pragma once

#include <QFile>
#include <QRegularExpression>

#include <malloc.h>

// Whether AddressSanitizer instruments this build: its redzones and quarantine change how
// much memory the process takes, so memory bounds must allow for them.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool built_with_address_sanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool built_with_address_sanitizer = true;
#else
inline constexpr bool built_with_address_sanitizer = false;
#endif
#else
inline constexpr bool built_with_address_sanitizer = false;
#endif

inline constexpr qsizetype megabyte = 1024 * 1024;

// A "Name:  N kB" line of a /proc file of this process, in bytes; -1 when there is none.
inline qsizetype proc_memory_field(const QString& proc_file, const QString& field) {
    QFile file(QStringLiteral("/proc/self/") + proc_file);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QRegularExpression line(QStringLiteral("^%1:\\s+(\\d+) kB$").arg(field),
                                  QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = line.match(QString::fromLatin1(file.readAll()));
    return match.hasMatch() ? match.captured(1).toLongLong() * 1024 : -1;
}

// Hands freed heap back to the system, so that resident memory shows what is in use.
inline void release_free_heap() {
    malloc_trim(0);
}

// Starts VmHWM over from the resident size, so that the peak afterwards shows what comes next.
inline bool reset_peak_memory() {
    release_free_heap();
    QFile clear_refs(QStringLiteral("/proc/self/clear_refs"));
    return clear_refs.open(QIODevice::WriteOnly) && clear_refs.write("5") == 1;
}
