/*
 * Fills a BeamDraft by looking up controls by object name under one root widget and copying their
 * texts and checked states. Text boxes that come in arrays go through ReadArray, which builds each
 * name from the array name and an index. Nothing is converted or checked here: the texts are
 * passed on as typed, in UTF-8.
 */
#include "input_area/input_texts.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QWidget>

#include "shared/qt_text.h"

namespace zolk::ui {

namespace {

std::string Text(const QWidget* root, const QString& name) {
    const auto* box = root->findChild<QLineEdit*>(name);
    return box ? U8(box->text()) : std::string();
}

bool Checked(const QWidget* root, const QString& name) {
    const auto* button = root->findChild<QAbstractButton*>(name);
    return button && button->isChecked();
}

template <std::size_t N>
void ReadArray(const QWidget* root, const char* array, std::array<std::string, N>& into) {
    for (std::size_t i = 0; i < N; ++i) {
        // The index follows an underscore, so "Text9" with i = 2 reads the box "Text9_2".
        into[i] = Text(root, QStringLiteral("%1_%2").arg(QLatin1String(array)).arg(i));
    }
}

}  // namespace

BeamDraft ReadInputTexts(const QWidget* root, int loadType) {
    BeamDraft in;
    // Without a root the draft goes back with its default values.
    if (!root) return in;
    in.MemberName = Text(root, QStringLiteral("Text7_0"));
    in.Span = Text(root, QStringLiteral("Text7_1"));
    in.Lb = Text(root, QStringLiteral("Text7_2"));
    in.MomentPos = Text(root, QStringLiteral("Text8"));
    ReadArray(root, "Text9", in.Ratios);
    ReadArray(root, "Text10", in.Properties);
    ReadArray(root, "Text11", in.Plates);
    ReadArray(root, "Text12", in.Limits);
    in.LoadType = loadType;
    // Another load type has no boxes to read, so LoadBoxes keeps its defaults while LoadType still
    // takes the number given.
    if (loadType >= 1 && loadType <= 6) {
        ReadArray(root, ("Text" + std::to_string(loadType)).c_str(), in.LoadBoxes);
    }
    // With no option checked, SectionKind keeps the draft's default.
    for (int kind = 0; kind <= KindDirect; ++kind)
        if (Checked(root, QStringLiteral("Option1_%1").arg(kind))) in.SectionKind = kind;
    in.OwnLimits = Checked(root, QStringLiteral("Check3"));
    in.SupportType = Checked(root, QStringLiteral("Option5_1")) ? 1 : 0;
    in.MomentPosMode = Checked(root, QStringLiteral("Option6_1")) ? 1 : Checked(root, QStringLiteral("Option6_2")) ? 2 : 0;
    return in;
}

}  // namespace zolk::ui
