#pragma once

#include "resource_directory.h"

#include <QString>

#include <array>

struct QuizFile {
    const char* topic;
    const char* filename;
};

// The topics in load order, which is also the order of the topic menu.
inline constexpr std::array<QuizFile, 4> quiz_files{{
    {"CompTIA A+", "comptia_a_plus_questions.json"},
    {"Python", "python_questions.json"},
    {"JavaScript", "javascript_questions.json"},
    {"SQL", "sql_questions.json"},
}};

// The running program's resource directory. An installed program's data folder is known by
// the first bank of the table.
ResourceDirectory program_resources();

// resource_path of the running program's resource directory.
QString resource_path(const QString& relative_path);
