/*
 * Puts a three-way question about an uncommitted beam and hands back 0, 1 or 2. AskBeamCommit
 * gives the request to a scripted answerer if one is set; otherwise it runs the dialog modally and
 * then reads choice_. Each button writes its own code into choice_ before it accepts, so the
 * result of exec() itself is not looked at. BeamCommitPromptText builds a sentence that can serve
 * as the prompt.
 */
#include "shared/tav_msgbox.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QLabel>
#include <QPushButton>

#include "shared/content_scaler.h"
#include "shared/message_service.h"
#include "shared/window_helpers.h"

namespace zolk::ui {

namespace {

QRect TwipsRect(int left, int top, int width, int height) {
    return {TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height)};
}

}  // namespace

Tav_MsgBox::Tav_MsgBox(QWidget* owner, const QString& prompt, bool changeEnabled) : QDialog(owner) {
    setObjectName(QStringLiteral("Tav_MsgBox"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    // 5490 by 1455 twips come to 366 by 97 pixels, and the layout has to stay within that: the
    // buttons start at 72 and are 22 high, so they end at 94.
    setFixedSize(TwipsToPixels(5490), TwipsToPixels(1455));
    QFont dialogFont(QStringLiteral("ＭＳ Ｐゴシック"));
    dialogFont.setPointSizeF(9.75);
    setFont(dialogFont);

    auto* label1 = new QLabel(prompt, this);
    label1->setObjectName(QStringLiteral("Label1"));
    label1->setTextFormat(Qt::PlainText);
    label1->setWordWrap(true);
    label1->setGeometry(TwipsRect(120, 120, 5235, 375));
    auto* label2 = new QLabel(QStringLiteral("この部材データをどうしますか？"), this);
    label2->setObjectName(QStringLiteral("Label2"));
    label2->setAlignment(Qt::AlignCenter);
    label2->setGeometry(TwipsRect(60, 660, 5355, 195));

    struct Spec { int index; const char* caption; int left; int width; };
    const Spec specs[] = {{1, "変更して算定", 60, 2040}, {2, "追加して算定", 2160, 2040}, {0, "ｷｬﾝｾﾙ", 4260, 1215}};
    QWidget* previous = nullptr;
    for (const Spec& spec : specs) {
        auto* button = new QPushButton(QString::fromUtf8(spec.caption), this);
        button->setObjectName(QStringLiteral("Command1_%1").arg(spec.index));
        button->setGeometry(TwipsRect(spec.left, 1080, spec.width, 330));
        // A push button in a dialog is auto-default unless told otherwise, and the dialog would
        // then let one answer Enter.
        button->setAutoDefault(false);
        button->setDefault(false);
        // The slot is the answer code, not the place on screen: the specs run 1, 2, 0 from left to
        // right, so buttons_[CommitCancel] is the rightmost button.
        buttons_[static_cast<std::size_t>(spec.index)] = button;
        const int16_t choice = static_cast<int16_t>(spec.index);
        connect(button, &QPushButton::clicked, this, [this, choice] {
            // Set before accept() ends exec(), so the caller reads the new value. The close box
            // runs no handler and leaves the initial CommitCancel.
            choice_ = choice;
            accept();
        });
        if (previous) setTabOrder(previous, button);
        previous = button;
    }
    // A disabled button cannot take the focus, hence the choice between the two at the end of the
    // constructor.
    buttons_[CommitChange]->setEnabled(changeEnabled);
    // Over a window made larger the question grows with it.
    if (const double scale = WindowContentScale(owner ? owner->window() : nullptr); scale > 1.0)
        (new ContentScaler(this))->SetScale(scale);
    ApplyWindowConventions(this, TitleHalf);
    (changeEnabled ? buttons_[CommitChange] : buttons_[CommitAdd])->setFocus();
}

void Tav_MsgBox::keyPressEvent(QKeyEvent* event) {
    // Neither Enter nor Esc answers: no button is the default or the cancel
    // button, so the user chooses one (the close box still counts as cancel).
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void Tav_MsgBox::showEvent(QShowEvent* event) {
    // The base class places the dialog by its parent here, so it has to run before the move below.
    QDialog::showEvent(event);
    // Centred on the screen, wherever the main window is.
    const QScreen* shownOn = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!shownOn) return;
    QRect frame = frameGeometry();
    frame.moveCenter(shownOn->geometry().center());
    move(frame.topLeft());
}

QString BeamCommitPromptText(const QString& memberName, int currentBeam) {
    return QStringLiteral("[ ") + memberName + QStringLiteral(" ] (Data No.") + QString::number(currentBeam) +
           QStringLiteral(") は、変更されていますが ") + QStringLiteral("[変更],[追加] 処理が行われていません。");
}

int16_t AskBeamCommit(QWidget* owner, const QString& prompt, bool changeEnabled) {
    // The scripted answerer stands in for the dialog in tests.
    if (const MessageAnswerer& answerer = CurrentMessageAnswerer()) {
        MessageRequest request{MessageRequest::BeamCommit, prompt, TitleHalf, -1, changeEnabled};
        const int choice = answerer(request);
        // An answerer can pick what the dialog would show disabled; that counts as cancel. Codes
        // outside 0 to 2 do too: 3 or -1 returns 0.
        if (choice == CommitChange && !changeEnabled) return CommitCancel;
        return static_cast<int16_t>(choice >= 0 && choice <= 2 ? choice : 0);
    }
    Tav_MsgBox box(owner, prompt, changeEnabled);
    box.exec();
    return box.choice();
}

}  // namespace zolk::ui
