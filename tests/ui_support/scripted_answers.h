// Answers every message box, question and file dialog of a window test from a
// script, and records what was asked, so no test ever waits on a modal window.
#pragma once

#include <QString>
#include <QStringList>
#include <deque>
#include <utility>
#include <vector>

#include "shared/file_dialogs.h"
#include "shared/message_service.h"
#include "shared/window_helpers.h"

namespace zolk::test {

class ScriptedAnswers {
public:
    ScriptedAnswers() {
        previousMessage_ = ui::SetMessageAnswerer([this](const ui::MessageRequest& request) {
            asked.push_back(request);
            if (answers_.empty()) {
                unexpected.push_back(request.text);
                // Unscripted: the first button, as Enter would choose.
                if (request.kind == ui::MessageRequest::Choice) return request.defaultResult;
                return request.kind == ui::MessageRequest::BeamCommit ? 0 : FirstButton(request.style);
            }
            const int answer = answers_.front();
            answers_.pop_front();
            // The save question replaced a Yes/No one whose Yes discarded the
            // changes: a script written for that still means the same.
            if (request.style == ui::StyleSaveDontSaveCancel) {
                if (answer == ui::ResultYes) return int(ui::ResultDontSave);
                if (answer == ui::ResultNo) return int(ui::ResultCancel);
            }
            return answer;
        });
        previousDialog_ = ui::SetFileDialogHook([this](const ui::FileDialogRequest& request) {
            dialogs.push_back(request);
            if (files_.empty()) return QString();
            QString path = files_.front();
            files_.pop_front();
            return path;
        });
        previousBeep_ = ui::SetBeepHook([this] { ++beeps; });
        previousUrl_ = ui::SetOpenUrlHook([this](const QUrl& url) {
            opened.push_back(url.toLocalFile());
            return !noOpener;
        });
    }
    ~ScriptedAnswers() {
        ui::SetMessageAnswerer(std::move(previousMessage_));
        ui::SetFileDialogHook(std::move(previousDialog_));
        ui::SetBeepHook(std::move(previousBeep_));
        ui::SetOpenUrlHook(std::move(previousUrl_));
    }
    ScriptedAnswers(const ScriptedAnswers&) = delete;
    ScriptedAnswers& operator=(const ScriptedAnswers&) = delete;

    // Queues the answer of the next box (a ui::MessageResult) or of the next
    // three-way question (0, 1, 2).
    ScriptedAnswers& answer(int result) {
        answers_.push_back(result);
        return *this;
    }
    // Queues the path the next file dialog returns ("" cancels).
    ScriptedAnswers& file(const QString& path) {
        files_.push_back(path);
        return *this;
    }
    bool allAnswered() const { return answers_.empty() && files_.empty(); }
    QString lastText() const { return asked.empty() ? QString() : asked.back().text; }
    QStringList texts() const {
        QStringList out;
        for (const auto& request : asked) out << request.text;
        return out;
    }

    std::vector<ui::MessageRequest> asked;
    QStringList unexpected;
    std::vector<ui::FileDialogRequest> dialogs;
    QStringList opened;
    bool noOpener = false;  // true: no program can show a file
    int beeps = 0;

private:
    static int FirstButton(int style) {
        switch (style) {
        case ui::StyleAbortRetryIgnore: return ui::ResultAbort;
        case ui::StyleYesNoCancel:
        case ui::StyleYesNo: return ui::ResultYes;
        case ui::StyleRetryCancel: return ui::ResultRetry;
        // Unscripted, the save question goes on without saving, as the Yes of
        // the question it replaced did.
        case ui::StyleSaveDontSaveCancel: return ui::ResultDontSave;
        default: return ui::ResultOk;
        }
    }

    std::deque<int> answers_;
    std::deque<QString> files_;
    ui::MessageAnswerer previousMessage_;
    ui::FileDialogHook previousDialog_;
    ui::BeepHook previousBeep_;
    ui::OpenUrlHook previousUrl_;
};

}  // namespace zolk::test
