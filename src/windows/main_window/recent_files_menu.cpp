/*
 * Keeps a block of menu actions in step with a list of file paths. SetEntries and Update change
 * entries_ and then call Rebuild, which creates, deletes and relabels the actions, so the two
 * lists have equal length afterwards. A chosen action comes back through the entryChosen signal.
 * The free functions do not touch the menu: they prepare captions, find the file behind an entry
 * and word the note about entries that cannot be kept.
 */
#include "main_window/recent_files_menu.h"

#include <QAction>
#include <QMenu>
#include <filesystem>
#include <sys/stat.h>

#include "shared/qt_text.h"
#include "storage/settings_file.h"

namespace zolk::ui {

QString RecentEntryCaption(const QString& path) {
    QString caption = path;
    caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return caption;
}

std::string RecentEntryFile(const std::string& entry) {
    struct stat st;
    if (::stat(entry.c_str(), &st) == 0) return entry;
    const std::filesystem::path path(entry);
    const std::string name = path.filename().string();
    std::error_code ec;
    std::vector<std::string> found;
    // With ec, a folder that cannot be opened gives an empty range instead of an exception, and
    // the entry is returned as it came.
    for (const auto& e : std::filesystem::directory_iterator(path.parent_path(), ec)) {
        std::string candidate = e.path().filename().string();
        const std::size_t end = candidate.find_last_not_of(" \t");
        // For "p.Tav " the last non-blank is at index 4 and the size is 6, so 5 < 6 holds and the
        // first 5 characters are compared. A name without trailing blanks is passed over.
        if (end != std::string::npos && end + 1 < candidate.size() && candidate.substr(0, end + 1) == name)
            found.push_back(e.path().string());
    }
    // Two matches, such as "p.Tav " and "p.Tav" plus a tab, leave no way to tell which was meant.
    if (found.size() != 1) return entry;
    return found.front();
}

QString UnstorableRecentFilesNote(const std::vector<std::string>& lost) {
    if (lost.empty()) return {};
    QString text = QStringLiteral("次のファイルは、名前に設定ファイルへ保存できない文字があるため、"
                                  "次回の起動時には最近使ったファイルの一覧に表示されません。\r");
    for (const std::string& path : lost) text += QStringLiteral("\r") + Q(path);
    return text;
}

RecentFilesMenu::RecentFilesMenu(QMenu* menu, QAction* before)
    : QObject(menu), menu_(menu), before_(before) {
    separator_ = new QAction(menu_);
    separator_->setSeparator(true);
    separator_->setObjectName(QStringLiteral("MenuFile_UsedFile_0"));
    separator_->setVisible(false);
    menu_->insertAction(before_, separator_);
}

void RecentFilesMenu::SetEntries(const std::vector<std::string>& paths) {
    entries_.clear();
    for (const std::string& path : paths) {
        if (!path.empty()) entries_.push_back(path);
    }
    Rebuild();
}

void RecentFilesMenu::Update(const std::string& currentFile) {
    UpdateRecentFiles(entries_, currentFile);
    Rebuild();
}

QAction* RecentFilesMenu::entryAction(int k) const {
    if (k == 0) return separator_;
    if (k < 1 || k > static_cast<int>(actions_.size())) return nullptr;
    return actions_[static_cast<std::size_t>(k - 1)];
}

void RecentFilesMenu::Rebuild() {
    // Actions go only from the end, so the action at index i keeps the number k = i + 1 that its
    // name and its lambda captured.
    while (actions_.size() > entries_.size()) {
        delete actions_.back();
        actions_.pop_back();
    }
    while (actions_.size() < entries_.size()) {
        const int k = static_cast<int>(actions_.size()) + 1;
        auto* action = new QAction(menu_);
        action->setObjectName(QStringLiteral("MenuFile_UsedFile_%1").arg(k));
        connect(action, &QAction::triggered, this, [this, action, k] {
            // The path is read from the action when it is chosen, because the loop below gives
            // existing actions new paths.
            emit entryChosen(k, action->data().toString());
        });
        menu_->insertAction(before_, action);
        actions_.push_back(action);
    }
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const QString path = Q(entries_[i]);
        actions_[i]->setText(RecentEntryCaption(path));
        actions_[i]->setData(path);
    }
    separator_->setVisible(!entries_.empty());
}

}  // namespace zolk::ui
