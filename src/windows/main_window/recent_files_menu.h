// The recent-file entries at the end of the File menu: a separator hidden until
// the first entry, then one entry per file with its full path as caption.
#pragma once

#include <QObject>
#include <QString>
#include <string>
#include <vector>

class QAction;
class QMenu;

namespace zolk::ui {

// The file an entry opens: the entry's path when it names a file; else, as the
// list keeps names trimmed, the one file of its folder whose name ends in blanks
// that trimmed gives the entry's name ("p.Tav " for "p.Tav"); else the path.
std::string RecentEntryFile(const std::string& entry);

// The note shown once a run for entries the settings file cannot keep (a line
// break in a folder or file name): they stay in the menu for this run only.
// Empty when `lost` is.
QString UnstorableRecentFilesNote(const std::vector<std::string>& lost);

class RecentFilesMenu : public QObject {
    Q_OBJECT
public:
    // The entries go into `menu` just before `before` (the separator above 終了).
    RecentFilesMenu(QMenu* menu, QAction* before);

    // The entries as read from the settings file, the most recent first.
    void SetEntries(const std::vector<std::string>& paths);
    const std::vector<std::string>& entries() const { return entries_; }

    // Puts `currentFile` at the top (a new project never enters the list).
    void Update(const std::string& currentFile);

    // Entry k (1-based) and the separator (k = 0); nullptr when there is none.
    QAction* entryAction(int k) const;

signals:
    // Entry k (1-based) was chosen; `path` is its full path.
    void entryChosen(int k, const QString& path);

private:
    void Rebuild();

    QMenu* menu_;
    QAction* before_;
    QAction* separator_;
    std::vector<QAction*> actions_;
    std::vector<std::string> entries_;
};

// The caption of an entry: the path as typed ("&" is not an access key).
QString RecentEntryCaption(const QString& path);

}  // namespace zolk::ui
