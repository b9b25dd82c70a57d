// CMQ一覧: C, M0 and Q0 of every simple beam for the frame analysis, in the
// output unit, to copy (tab-separated) or to write as CSV.
#pragma once

#include <string>
#include <vector>

#include <QDialog>
#include <QString>

#include "engine/cmq.h"
#include "session/files_in_use.h"

class QTableWidget;

namespace zolk::ui {

class CmqListDialog : public QDialog {
public:
    CmqListDialog(QWidget* owner, const Project& project, int16_t inputUnit, int16_t outputUnit,
                  std::string currentFile, std::vector<FileInUse> inUse);

    QTableWidget* table() const { return table_; }
    // The table with its header row, tab-separated, one line a beam.
    QString TabText() const;
    void CopyToClipboard() const;
    // Asks for the file ("<project name>_CMQ一覧.csv") and writes it; false when
    // cancelled or refused or failed (said so).
    bool ExportCsv();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::vector<CmqRow> rows_;
    UnitFactors factors_;
    int16_t outputUnit_ = 0;
    std::string currentFile_;
    std::vector<FileInUse> inUse_;
    QTableWidget* table_ = nullptr;
};

}  // namespace zolk::ui
