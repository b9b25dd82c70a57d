// 断面自動選定: the beam on screen (edited or not, as 個 別ﾁｪｯｸ sees it, never
// stored) into the suggestion window, and the size chosen there into the
// section block, which marks the input edited.
#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <optional>

#include "section_suggest/section_suggest.h"

class QWidget;

namespace zolk {
class ProjectSession;
}

namespace zolk::ui {

class BeamView;
class SectionPanel;

class SectionSuggestCommand {
public:
    SectionSuggestCommand(ProjectSession& session, BeamView& view, SectionPanel* section, QWidget* owner);
    ~SectionSuggestCommand();

    // The window; tests replace it.
    std::function<std::optional<SectionCandidate>(const SuggestRequest&, const SectionCatalogue&)> openWindow;

    void Run();

    // The beam the check would see now: the input when it was edited (after the
    // checks 個 別ﾁｪｯｸ makes, with their messages), else the stored beam.
    // False (after the message) when there is none to search for.
    bool BeamOnScreen(SuggestRequest& out);

private:
    ProjectSession& session_;
    BeamView& view_;
    SectionPanel* section_;
    QWidget* owner_;
    std::unique_ptr<SectionCatalogue> catalogue_;  // both editions, read at the first use
};

}  // namespace zolk::ui
