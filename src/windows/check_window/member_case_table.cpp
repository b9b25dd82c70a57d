#include "check_window/member_case_table.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <cmath>

#include "common/number_format.h"
#include "shared/qt_text.h"

namespace zolk::ui {
namespace {

const QColor kOk(0, 0, 255);
const QColor kNg(255, 0, 0);

QString Fixed(double v, int digits) { return std::isfinite(v) ? Q(FormatFixed(v, digits)) : QString(); }

QString CaseName(MemberCase c) {
    switch (c) {
        case MemberCase::SeismicPlus: return QStringLiteral("長期＋地震(正)");
        case MemberCase::SeismicMinus: return QStringLiteral("長期＋地震(負)");
        default: return QStringLiteral("長期");
    }
}

QString WhereName(const std::string& where) {
    if (where == "left") return QStringLiteral("左端");
    if (where == "right") return QStringLiteral("右端");
    if (where == "span") return QStringLiteral("スパン内最大");
    if (where == "segment") return QStringLiteral("補剛区間内最大");
    return Q(where);
}

}  // namespace

MemberCaseTable::MemberCaseTable(QWidget* parent) : QTableWidget(parent) {
    setObjectName(QStringLiteral("MemberCaseTable"));
    setAccessibleName(QStringLiteral("部材条件の検討"));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    verticalHeader()->setVisible(true);
}

void MemberCaseTable::Show(const MemberCheck& check, double k, const QString& momentUnit, const QString& forceUnit) {
    const QString s = QStringLiteral("t/cm2");
    const QStringList headers{QStringLiteral("位置"),
                              QStringLiteral("x (m)"),
                              QStringLiteral("M (%1)").arg(momentUnit),
                              QStringLiteral("σ (%1)").arg(s),
                              QStringLiteral("fb (%1)").arg(s),
                              QStringLiteral("Lb (m)"),
                              QStringLiteral("C"),
                              QStringLiteral("σ/fb"),
                              QStringLiteral("Qmax (%1)").arg(forceUnit),
                              QStringLiteral("τ (%1)").arg(s),
                              QStringLiteral("τ/fs"),
                              QStringLiteral("判定")};
    clear();
    setColumnCount(static_cast<int>(headers.size()));
    setHorizontalHeaderLabels(headers);
    QStringList rowNames;
    struct Line {
        QStringList cells;
        bool ng;
    };
    std::vector<Line> lines;
    for (const MemberCaseCheck& c : check.Cases) {
        for (const MemberPosition& p : c.Positions) {
            const bool ng = !p.OK || !(std::fabs(c.Tau) <= c.Fs);
            lines.push_back({{WhereName(p.Where), Fixed(p.x, 3), Fixed(p.M * k, 3), Fixed(p.Sigma, 3), Fixed(p.Fb, 3),
                              Fixed(p.Lb, 3), Fixed(p.C, 2), Fixed(p.SigmaRatio, 3), Fixed(c.Qmax * k, 3),
                              Fixed(c.Tau, 3), Fixed(c.TauRatio, 3), ng ? QStringLiteral("NG") : QStringLiteral("OK")},
                             ng});
            rowNames << CaseName(c.Case);
        }
    }
    // The long-term deflection and the bracing rule under the cases.
    const MemberDeflection& d = check.Delta;
    QStringList delta(headers.size());
    delta[0] = QStringLiteral("δ %1 cm  L/δ %2").arg(Fixed(d.Value, 3), Fixed(d.SpanRatio, 0));
    delta[1] = Fixed(d.x, 3);
    delta.back() = d.OK ? QStringLiteral("OK") : QStringLiteral("NG");
    lines.push_back({delta, !d.OK});
    rowNames << QStringLiteral("長期たわみ");
    QStringList bracing(headers.size());
    const BracingCheck& b = check.Bracing;
    bracing[0] = b.Applies ? QStringLiteral("必要 %1 箇所 / 配置 %2 箇所").arg(b.EvenRequired).arg(b.Given)
                           : QStringLiteral("対象外");
    bracing.back() = check.Bracing.OK ? QStringLiteral("OK") : QStringLiteral("NG");
    lines.push_back({bracing, !check.Bracing.OK});
    rowNames << QStringLiteral("横補剛");

    setRowCount(static_cast<int>(lines.size()));
    setVerticalHeaderLabels(rowNames);
    for (int r = 0; r < rowCount(); ++r) {
        const Line& line = lines[static_cast<std::size_t>(r)];
        for (int col = 0; col < columnCount(); ++col) {
            auto* item = new QTableWidgetItem(line.cells.value(col));
            item->setTextAlignment(col == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
            // Read with its headers, as a sighted reader sees the cell.
            item->setData(Qt::AccessibleTextRole,
                          rowNames[r] + QLatin1Char(' ') + headers[col] + QLatin1Char(' ') + line.cells.value(col));
            if (col == columnCount() - 1) item->setForeground(line.ng ? kNg : kOk);
            setItem(r, col, item);
        }
    }
    resizeColumnsToContents();
}

QString MemberCaseTable::CopyText() const {
    QStringList out;
    QStringList head{QStringLiteral("ケース")};
    for (int col = 0; col < columnCount(); ++col) head << horizontalHeaderItem(col)->text();
    out << head.join(QLatin1Char('\t'));
    for (int r = 0; r < rowCount(); ++r) {
        QStringList cells{verticalHeaderItem(r)->text()};
        for (int col = 0; col < columnCount(); ++col) cells << (item(r, col) ? item(r, col)->text() : QString());
        out << cells.join(QLatin1Char('\t'));
    }
    return out.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

void MemberCaseTable::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        QGuiApplication::clipboard()->setText(CopyText());
        event->accept();
        return;
    }
    QTableWidget::keyPressEvent(event);
}

}  // namespace zolk::ui
