// SPDX-License-Identifier: GPL-3.0-or-later
// Preloaded into a Qt program (LD_PRELOAD) to tell the harness when its first
// window has painted and how much memory it holds then, without a line of
// measuring code in the program itself. Set KITE_PROBE_OUT to the file that
// gets the line "frame_ns=<CLOCK_MONOTONIC> rss_kb=<VmRSS>"; with
// KITE_PROBE_EXIT set the program ends right after.

#include "tests/support/own_process.hpp"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

#include <unistd.h>

namespace {

void report()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const long long ns = static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
    if (const char* out = std::getenv("KITE_PROBE_OUT")) {
        if (std::FILE* file = std::fopen(out, "w")) {
            std::fprintf(file, "frame_ns=%lld rss_kb=%ld\n", ns, kite::test::residentKilobytes());
            std::fclose(file);
        }
    }
    if (std::getenv("KITE_PROBE_EXIT"))
        _exit(0);
}

class FirstFrame : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!done_ && event->type() == QEvent::Paint) {
            // Any widget: a window covered by an opaque child of its own
            // gets no paint event itself.
            if (qobject_cast<QWidget*>(watched)) {
                done_ = true;
                // The paint event is handled and the backing store flushed to
                // the screen before a zero timer runs.
                QTimer::singleShot(0, [] { report(); });
            }
        }
        return false;
    }

private:
    bool done_ = false;
};

void installProbe()
{
    if (!std::getenv("KITE_PROBE_OUT"))
        return;
    auto* probe = new FirstFrame;
    probe->moveToThread(QCoreApplication::instance()->thread());
    QCoreApplication::instance()->installEventFilter(probe);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(installProbe)
