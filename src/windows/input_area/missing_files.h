// The files the input area reads from the program folder (the section tables
// of both editions, the steel-grade table, the twelve load pictures), and the
// one note at start-up that names those missing.
#pragma once

#include <QString>
#include <QStringList>
#include <string>

namespace zolk::ui {

// File names missing from `folder`, tables first.
QStringList MissingInputFiles(const std::string& folder);

// "プログラムフォルダに次のファイルが見つかりません。" and the names, one a line;
// empty when nothing is missing.
QString MissingFilesNote(const QStringList& missing);

}  // namespace zolk::ui
