// The report 計算書 shows of a session. The report built last is kept with
// what it was built from (the project, the defaults, the check options and the
// F table they read) and the picture of its first page as a preview last drew
// it: a press of 計算書 after which nothing of these changed shows the same
// pages at once, without composing the report and painting its first page
// again.
#pragma once

#include <QImage>
#include <QSize>
#include <memory>

#include "report/report_frame.h"

namespace zolk {
class ProjectSession;
}

namespace zolk::ui {

// A page as the preview drew it: at `size` (device-independent pixels) and
// `dpr`; a null image until it is drawn.
struct KeptPageImage {
    QSize size;
    qreal dpr = 0;
    QImage image;
};

struct SessionReport {
    SessionReport(report::ProjectReport built = {}) : report(std::move(built)) {}  // NOLINT: a report as it is
    report::ProjectReport report;
    // The first page of this build, shared by the windows that show it; none
    // for a report built otherwise.
    std::shared_ptr<KeptPageImage> firstPage;
};

// The report of the session's project, built as BuildProjectReport builds it
// (or the copy of the one kept, when nothing it is built from changed since),
// the allowable stresses its checks found kept in the session's beams.
SessionReport BuildSessionReport(ProjectSession& session);

// Drops the kept report (a test's fresh start).
void ForgetKeptSessionReport();

}  // namespace zolk::ui
