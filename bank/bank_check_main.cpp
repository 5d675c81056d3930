// bank-check FILE... (installed as popquiz-bank-check): loads each bank as the program
// does and prints its problems, one line each; exits 1 when any file has a problem.

#include "bank_check.h"
#include "bank_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

namespace {

QString syntax_error_line(const QString& path, const BankError& error) {
    QFile file(path);
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    const TextPosition position = text_position(bytes, error.byte_offset);
    // One multi-argument arg(): a '%' in the path or the message is not a placeholder.
    return QStringLiteral("%1:%2:%3: %4")
        .arg(path, QString::number(position.line), QString::number(position.column), error.detail);
}

QString load_failure_line(const QString& path, const BankError& error) {
    const auto about_file = [&](const QString& message) {
        return QStringLiteral("%1: %2").arg(path, message);
    };
    // There is no default case and every case returns, so a new BankFailure value needs its own
    // case here: falling out of the switch reaches Q_UNREACHABLE, which is undefined behaviour.
    switch (error.failure) {
    case BankFailure::not_found:
        return about_file(QStringLiteral("no such file"));
    case BankFailure::unreadable:
        return about_file(QStringLiteral("cannot be read (%1)").arg(error.detail));
    case BankFailure::not_utf8:
        return about_file(QStringLiteral("not valid UTF-8 text at byte %1").arg(error.byte_offset));
    case BankFailure::not_an_array:
        return about_file(QStringLiteral("the top level is not a JSON array"));
    case BankFailure::malformed_json:
        return syntax_error_line(path, error);
    case BankFailure::bad_record:
        return about_file(
            QStringLiteral("question %1: %2").arg(QString::number(error.record), error.detail));
    }
    Q_UNREACHABLE();
}

QStringList problem_lines(const QString& path, const BankContents& contents) {
    // Must come before the checks: a failed load leaves the question list empty, the checks find
    // nothing in an empty list, and the file would be reported as having no problems.
    if (contents.error)
        return {load_failure_line(path, *contents.error)};
    const QList<Question> questions = all_questions(contents.questions);
    QStringList lines;
    for (const QString& problem : check_bank_contents(questions) + check_bank_cues(questions))
        lines.append(QStringLiteral("%1: %2").arg(path, problem));
    return lines;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    const QStringList paths = application.arguments().mid(1);
    QTextStream out(stdout);
    if (paths.isEmpty()) {
        // Qt names the application after the program's file, which differs once installed.
        QTextStream(stderr) << "usage: " << QCoreApplication::applicationName() << " FILE...\n";
        // Distinct from 1, so that a calling script can tell wrong usage from a bank with
        // problems.
        return 2;
    }
    bool any_problem = false;
    for (const QString& path : paths) {
        const BankContents contents = read_bank_file(path);
        const QStringList lines = problem_lines(path, contents);
        // No lines means that the bank also loaded, since a load failure yields a line, so the
        // question count printed here is that of the whole bank.
        if (lines.isEmpty())
            out << path << ": " << contents.questions.size() << " questions, no problems\n";
        for (const QString& line : lines)
            out << line << '\n';
        // Remembered rather than returned at once, so that the files after a faulty one are still
        // checked.
        any_problem = any_problem || !lines.isEmpty();
    }
    return any_problem ? 1 : 0;
}
