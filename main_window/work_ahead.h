#pragma once

#include "bank_file.h"
#include "question.h"
#include "quiz_window.h"
#include "resource_directory.h"
#include "watermark_source.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <future>
#include <memory>
#include <mutex>
#include <thread>

class MessageBoxes;
class QWidget;

// What the program makes ahead of need, so that it is ready when the user asks for it:
// - the main window's faded logo and the banks, made on one worker thread while the main
//   window's controls are built; the worker ends once both are made. Banks that the worker
//   has not begun reading when the logo is wanted are read on this thread while it waits;
// - the next quiz window, built hidden on this thread from the event loop once the window
//   shown last has been painted, so that opening a quiz comes down to filling in its texts.
// Everything handed out is what making it on the spot would give: a logo made ahead is made
// anew when logo.jpg or the device pixel ratio is no longer what it was made from, and
// without a quiz window built ahead the caller builds one.
class WorkAhead : public QObject {
public:
    // Starts the worker: the main window's logo of `logo_width` x `logo_height`, for one
    // device pixel to a logical pixel (the screen is not known yet), and then the banks.
    WorkAhead(const ResourceDirectory& resources, int logo_width, int logo_height);

    // Once each, in this order: the logo waits for the worker, and the banks for their reading.
    Watermark take_main_window_logo(qreal device_pixel_ratio);
    // What load_quizzes_from_files would give, its error box included.
    AllQuizzes take_banks(MessageBoxes& boxes);

    // Builds the next quiz window with `context` once `shown` has been painted, unless one is
    // waiting by then.
    void build_quiz_window_after_painting(QWidget& shown, const QuizWindowContext& context);
    // The quiz window built ahead, or nullptr if none is ready; none waits afterwards.
    QuizWindow* take_quiz_window();
    bool quiz_window_ready() const { return !quiz_window.isNull(); }

private:
    // The banks' files, read once, by whichever thread comes to them first.
    class BankReading {
    public:
        explicit BankReading(const ResourceDirectory& resources)
            : resources(resources) {}
        // Returns once the files have been read, here or on the other thread.
        void read();
        QList<BankContents> take();

    private:
        ResourceDirectory resources;
        std::once_flag once;
        QList<BankContents> contents;
    };

    void build_quiz_window(const QuizWindowContext& context);

    ResourceDirectory resources;
    int logo_width;
    int logo_height;
    // Each result lives in the state it shares with its task on the worker, so that neither
    // outlives what it uses, whichever goes first.
    std::future<StampedWatermark> main_window_logo;
    std::shared_ptr<BankReading> banks;
    std::jthread worker;
    QPointer<QuizWindow> quiz_window;
};
