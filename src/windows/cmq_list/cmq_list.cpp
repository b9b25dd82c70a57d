/*
 * Lists the CMQ values of a project's beams in a read-only table and gives them out as
 * tab-separated text or as CSV. The rows are computed once, in the constructor, so the list does
 * not follow later edits of the project. The copied text is read from the table's cells, while the
 * CSV is made from the rows and unit factors kept beside them. Ctrl+C is caught in two places, in
 * the table through an event filter and elsewhere in the dialog by its key handler, and both end
 * in the same copy.
 */
#include "cmq_list/cmq_list.h"

#include "exports/csv_export.h"
#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "common/number_format.h"
#include "common/path_utils.h"
#include "engine/result_tables.h"
#include "shared/export_folder.h"
#include "shared/file_dialogs.h"
#include "shared/file_in_use_refusal.h"
#include "shared/message_service.h"
#include "shared/qt_text.h"
#include "storage/file_io.h"
#include "storage/file_result.h"

namespace zolk::ui {

CmqListDialog::CmqListDialog(QWidget* owner, const Project& project, int16_t inputUnit, int16_t outputUnit,
                             std::string currentFile, std::vector<FileInUse> inUse)
    : QDialog(owner), factors_(SetUnitFactors(inputUnit, outputUnit)), outputUnit_(outputUnit),
      currentFile_(std::move(currentFile)), inUse_(std::move(inUse)) {
    setObjectName(QStringLiteral("CmqList"));
    setWindowTitle(QStringLiteral("CMQ一覧"));
    setAccessibleName(windowTitle());
    // Filled here and not in the initialiser list: rows_ is declared before factors_, so factors_
    // would not be set yet at that point.
    rows_ = ProjectCmq(project, factors_);

    const QString m = Q(MomentUnit(outputUnit)), f = Q(ForceUnit(outputUnit));
    const QStringList headers{QStringLiteral("No"), QStringLiteral("部材名"), QStringLiteral("スパン L (m)"),
                              QStringLiteral("CL (%1)").arg(m), QStringLiteral("CR (%1)").arg(m),
                              QStringLiteral("M0 (%1)").arg(m), QStringLiteral("QL (%1)").arg(f),
                              QStringLiteral("QR (%1)").arg(f)};
    table_ = new QTableWidget(static_cast<int>(rows_.size()), headers.size(), this);
    table_->setObjectName(QStringLiteral("CmqTable"));
    table_->setAccessibleName(QStringLiteral("CMQ一覧"));
    table_->setHorizontalHeaderLabels(headers);
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Moments and forces are multiplied by this factor to reach the output unit named in the
    // headers. The span is not: it stays in metres.
    const double k = factors_.OutputUnitFactor;
    for (int r = 0; r < static_cast<int>(rows_.size()); ++r) {
        const CmqRow& row = rows_[static_cast<size_t>(r)];
        const QStringList cells{QString::number(row.number), Q(row.MemberName), Q(FormatFixed(row.Span, 3)),
                                Q(FormatFixed(row.CL * k, 3)), Q(FormatFixed(row.CR * k, 3)),
                                Q(FormatFixed(row.M0 * k, 3)), Q(FormatFixed(row.QL * k, 3)),
                                Q(FormatFixed(row.QR * k, 3))};
        for (int c = 0; c < cells.size(); ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            // Column 1 is the member name and keeps the default alignment; the numbers are set to
            // the right so that their decimals line up.
            if (c != 1) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table_->setItem(r, c, item);
        }
    }
    table_->resizeColumnsToContents();
    // The table would copy only its current cell.
    table_->installEventFilter(this);

    auto* note = new QLabel(QStringLiteral("片持梁は含みません。C は下端引張を正とします。"), this);
    auto* copy = new QPushButton(QStringLiteral("コピー(&C)"), this);
    copy->setObjectName(QStringLiteral("CmqCopy"));
    auto* csv = new QPushButton(QStringLiteral("CSV出力(&E)..."), this);
    csv->setObjectName(QStringLiteral("CmqCsv"));
    auto* close = new QPushButton(QStringLiteral("閉じる"), this);
    close->setObjectName(QStringLiteral("CmqClose"));
    // The mark of the access key is taken out of the spoken name, so コピー(&C) is read as コピー(C).
    // text() returns a copy, which leaves the button's caption as it is.
    for (QPushButton* b : {copy, csv, close}) b->setAccessibleName(b->text().remove(QLatin1Char('&')));
    connect(copy, &QPushButton::clicked, this, &CmqListDialog::CopyToClipboard);
    connect(csv, &QPushButton::clicked, this, &CmqListDialog::ExportCsv);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(copy);
    buttons->addWidget(csv);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(table_);
    layout->addWidget(note);
    layout->addLayout(buttons);
    resize(720, 400);
}

// Relies on the constructor having set an item in each cell, since item() returns null for an
// empty one. Each line ends in CR LF, the last one too; a project without rows gives the header
// line alone.
QString CmqListDialog::TabText() const {
    QStringList lines, cells;
    for (int c = 0; c < table_->columnCount(); ++c) cells << table_->horizontalHeaderItem(c)->text();
    lines << cells.join(QLatin1Char('\t'));
    for (int r = 0; r < table_->rowCount(); ++r) {
        cells.clear();
        for (int c = 0; c < table_->columnCount(); ++c) cells << table_->item(r, c)->text();
        lines << cells.join(QLatin1Char('\t'));
    }
    return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

void CmqListDialog::CopyToClipboard() const { QApplication::clipboard()->setText(TabText()); }

// Serves Ctrl+C while the focus is on a button; with the focus in the table, eventFilter takes the
// key first.
void CmqListDialog::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        CopyToClipboard();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool CmqListDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == table_ && (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        // Qt sends ShortcutOverride before the key press itself. Accepting it makes the key arrive
        // as an ordinary press, and the copy waits for that press so that it is made once.
        // Returning true for the press then keeps it from the table.
        if (event->type() == QEvent::KeyPress) CopyToClipboard();
        event->accept();
        return event->type() == QEvent::KeyPress;
    }
    return QDialog::eventFilter(watched, event);
}

bool CmqListDialog::ExportCsv() {
    // The CSV does not pass through the cell texts, so a change to the columns or their scaling
    // above has to be made in CmqCsv as well. The byte order mark lets spreadsheet programs
    // recognise UTF-8 and read the Japanese text.
    return ExportCsvFile(this, {QStringLiteral("CMQ一覧のCSV出力"), QStringLiteral("CMQ一覧.csv")}, currentFile_, inUse_,
                         [&] { return CmqCsv(rows_, factors_, outputUnit_, CsvEncoding::Utf8WithBom); });
}

}  // namespace zolk::ui
