/*
 * Runs the entry of a beam's loads: six panels of boxes, one per load type and one visible at a
 * time, and a list whose text lines are the loads themselves. AddOrChange checks the boxes and
 * composes a line from them; selecting a line takes the opposite way through LoadSelected and
 * ShowLoadFromList. The diagram is drawn from the lines, not from the boxes. shownType_ is the
 * visible panel counted from 0, while load types count from 1. lineShown_ tells a listed load in
 * the boxes from a newly typed one, and programWrites_ and fill_ keep the program's own writes
 * from passing as edits.
 */
#include "input_area/load_input.h"

#include <QButtonGroup>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QTimer>
#include <QStyle>
#include <algorithm>
#include <string>

#include "session/pending_load.h"
#include "session/project_session.h"
#include "common/leading_number.h"
#include "shared/message_service.h"
#include "shared/qt_text.h"
#include "shared/window_helpers.h"
#include "draft/box_values.h"
#include "draft/draft_check.h"
#include "draft/input_check.h"
#include "draft/span_stretch.h"
#include "input_area/beam_diagram.h"
#include "input_area/command_state.h"
#include "input_area/control_names.h"
#include "input_area/field_behaviour.h"
#include "input_area/input_binder.h"
#include "input_area/load_figure_drawing.h"
#include "input_area/load_figure_layout.h"
#include "report/report_fonts.h"

namespace zolk::ui {

namespace {

namespace lf = zolk::loadfig;

const char* const kTypeCaptions[6] = {"1:集中荷重", "2:右上がり三角荷重", "3:左上がり三角荷重",
                                      "4:等分布荷重", "5:台形荷重", "6:三角荷重"};

// The column ends of the load list line (characters) and their headings.
const int kColumnEnds[7] = {1, 10, 18, 25, 32, 39, 46};
const char* const kHeadings[7] = {"ﾀｲﾌﾟ", "荷重", "高さ", "長さ1", "長さ2", "長さ3", "長さ4"};

// The label array of each type's panel, the index of its unit label, of its
// caption label ("P:"/"w:") and of the first "(m)" label (one per further box).
struct PanelLabels {
    const char* array;
    int unit;
    int caption;
    int firstMetre;
};
// The metre label of box i has the index firstMetre + i - 1. On type 5 the boxes 1 to 5 take
// labels 7 to 11, between the caption at 6 and the unit at 12.
const PanelLabels kPanelLabels[6] = {
    {names::LoadPanelLabels[0], 2, 0, 1}, {names::LoadPanelLabels[1], 0, 1, 2}, {names::LoadPanelLabels[2], 0, 1, 2},
    {names::LoadPanelLabels[3], 0, 1, 2}, {names::LoadPanelLabels[4], 12, 6, 7}, {names::LoadPanelLabels[5], 0, 1, 2},
};

const ControlSpec kLoadTypeControls[] = {
    {names::LoadTypeFrame, ControlKind::Frame, "", 60, 195, 3945, 1125, names::LoadInputFrame},
    {names::LoadTypeOptions[0], ControlKind::Option, "1:集中荷重", 120, 150, 1980, 270, names::LoadTypeFrame},
    {names::LoadTypeOptions[1], ControlKind::Option, "2:右上がり三角荷重", 120, 450, 1980, 270, names::LoadTypeFrame},
    {names::LoadTypeOptions[2], ControlKind::Option, "3:左上がり三角荷重", 120, 750, 1980, 270, names::LoadTypeFrame},
    {names::LoadTypeOptions[3], ControlKind::Option, "4:等分布荷重", 2160, 150, 1700, 270, names::LoadTypeFrame},
    {names::LoadTypeOptions[4], ControlKind::Option, "5:台形荷重", 2160, 450, 1700, 270, names::LoadTypeFrame},
    {names::LoadTypeOptions[5], ControlKind::Option, "6:三角荷重", 2160, 750, 1700, 270, names::LoadTypeFrame},
};

// The load commands stand here from left to right, against their index order: 0 adds, 1 changes, 2
// cancels, 3 deletes. The constructor connects commands_ by those indices.
const ControlSpec kCommands[] = {
    {names::WholeSpanButton, ControlKind::Button, "全ｽﾊﾟﾝ", 3180, 2580, 735, 315, names::LoadInputFrame,
     "荷重長さにスパン長を入力します"},
    {names::LoadCommands[3], ControlKind::Button, "削除", 60, 3195, 825, 390, names::LoadInputFrame,
     "現在選択中の荷重データを削除します"},
    {names::LoadCommands[2], ControlKind::Button, "ｷｬﾝｾﾙ/ｸﾘｱｰ", 900, 3195, 1245, 390, names::LoadInputFrame,
     "現在入力中の荷重データをクリアーします"},
    {names::LoadCommands[1], ControlKind::Button, "変更", 2160, 3195, 825, 390, names::LoadInputFrame,
     "現在選択中の荷重データを変更します"},
    {names::LoadCommands[0], ControlKind::Button, "荷重追加", 3000, 3195, 1005, 390, names::LoadInputFrame,
     "入力エリア内の荷重データを追加します"},
};

const ControlSpec kLoadListControls[] = {
    {names::LoadList, ControlKind::List, "荷重データリスト", 60, 420, 4485, 1140, names::LoadListFrame},
    {names::LoadListNote, ControlKind::Label, "[ｷｬﾝｾﾙ/ｸﾘｱｰ] で [個 別ﾁｪｯｸ] [計算書] ﾎﾞﾀﾝ再表示", 480, 1590, 4035, 210,
     names::LoadListFrame},
    {names::LoadPositionLabel, ControlKind::Label, "荷重 No.", 120, 1800, 720, 240, names::LoadListFrame},
    {names::LoadPosition, ControlKind::Label, "", 840, 1800, 900, 240, names::LoadListFrame},
};

// At most 7 characters can be typed into a value box, 6 into the others.
int TypingLimit(int index) { return index == 0 ? 7 : 6; }

// A text set by the program (a listed load shown again) may be longer than
// can be typed: the box takes it whole instead of cutting it.
void SetBoxText(QLineEdit* box, int index, const QString& text) {
    // The limit has to be raised before the text is set, because QLineEdit cuts a text to its
    // current limit. Eight characters for box 1 raise the limit from 6 to 8; a shorter text puts
    // it back to 6.
    box->setMaxLength(std::max<int>(TypingLimit(index), static_cast<int>(text.size())));
    box->setText(text);
}

void ClearBox(QLineEdit* box, int index) {
    // Emptying alone would leave a limit that SetBoxText had raised, so the typing limit is put
    // back as well.
    box->clear();
    box->setMaxLength(TypingLimit(index));
}

// `type` must be 1 to 6. Support type 1 picks the cantilever pictures, any other value those of
// the simple beam. An empty folder means the program's own.
QString PicturePath(const QString& folder, int type, int supportType) {
    const auto& names = supportType == 1 ? lf::CantileverPictures : lf::SimpleBeamPictures;
    const QString name = QString::fromUtf8(names[static_cast<std::size_t>(type - 1)]);
    return folder.isEmpty() ? ProgramFilePath(name) : folder + QLatin1Char('/') + name;
}

}  // namespace

void LoadPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    // The pixmap acts as a switch even for the drawn figures: if its file could not be loaded, the
    // panel stays white.
    if (picture_.isNull()) return;
    if (type_ >= 1 && type_ <= 6) {
        // The painter then works in twips, so the figure fills the widget whatever its pixel size
        // and its marks stay in line with the boxes.
        painter.scale(width() / double(lf::PanelWidth), height() / double(lf::PanelHeight));
        lf::PaintLoadFigure(painter, type_, cantilever_);
        return;
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect(), picture_);
}

// Looks for both supports' pictures of each type, twelve files in all, and returns bare file names
// without the folder.
QStringList MissingLoadPictures(const QString& folder) {
    QStringList missing;
    for (int support : {0, 1}) {
        for (int type = 1; type <= 6; ++type) {
            const QString path = PicturePath(folder, type, support);
            if (!QFile::exists(path)) missing << QFileInfo(path).fileName();
        }
    }
    return missing;
}

QString LoadBoxCheckMessage(int type, int box, const QString& text) {
    // The value box 0 is not checked here, so a load may be negative. An empty length or height
    // passes too.
    if (box < 1 || text.trimmed().isEmpty()) return {};
    // Only a number below zero is refused; zero passes.
    if (!(LeadingNumber(U8(text)) < 0)) return {};
    return type == 1 ? QStringLiteral("荷重長さの数値に誤りがあります。")
                     : QStringLiteral("荷重長さ(高さ)の数値に誤りがあります。");
}

LoadInput::LoadInput(ControlSet& controls, ProjectSession& session, const InputFill& fill, BeamDiagram* diagram)
    : QObject(controls.widget(names::LoadInputFrame)),
      controls_(controls),
      session_(session),
      fill_(fill),
      diagram_(diagram) {
    QWidget* loadFrame = controls_.widget(names::LoadInputFrame);
    QWidget* listFrame = controls_.widget(names::LoadListFrame);
    Q_ASSERT(loadFrame && listFrame);
    // The panels and the list are built first, because the button group and the connections below
    // look up controls that these two calls create.
    BuildPanels(loadFrame);
    BuildList(listFrame);

    typeGroup_ = new QButtonGroup(this);
    for (int k = 0; k < 6; ++k) {
        // The button id is the load type minus 1. ChooseLoadType and typeGroup_->button(k) depend
        // on this.
        typeGroup_->addButton(controls_.get<QRadioButton>(names::LoadTypeOptions[static_cast<std::size_t>(k)]), k);
    }
    // A type chosen with texts in the boxes makes of them a load the list does not hold.
    connect(typeGroup_, &QButtonGroup::idClicked, this, [this](int k) {
        ChooseLoadType(k);
        // ChooseLoadType carries the old texts over as a program write, which BoxEdited ignores.
        // The edit is therefore reported here, once, if any box of the new type holds a text.
        for (int i = 0; i < LoadBoxCount(k + 1); ++i) {
            if (!box(k + 1, i)->text().isEmpty()) {
                BoxEdited();
                break;
            }
        }
    });
    for (const auto& boxes : boxes_) {
        // textChanged also fires when the program sets a text, so BoxEdited has to tell the two
        // apart by programWrites_ and fill_.
        for (QLineEdit* edit : boxes) connect(edit, &QLineEdit::textChanged, this, &LoadInput::BoxEdited);
    }

    for (std::size_t i = 0; i < commands_.size(); ++i) commands_[i] = controls_.get<QPushButton>(names::LoadCommands[i]);
    wholeSpan_ = controls_.get<QPushButton>(names::WholeSpanButton);
    connect(commands_[0], &QPushButton::clicked, this, &LoadInput::AddLoad);
    connect(commands_[1], &QPushButton::clicked, this, &LoadInput::ChangeLoad);
    connect(commands_[2], &QPushButton::clicked, this, &LoadInput::CancelLoad);
    connect(commands_[3], &QPushButton::clicked, this, &LoadInput::DeleteLoad);
    connect(wholeSpan_, &QPushButton::clicked, this, &LoadInput::WholeSpan);

    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
        // Row -1 means that no line is current any more, so there is nothing to show.
        if (row < 0) return;
        // Tabbing onto the list makes its first line current without selecting
        // it; the line whose load the boxes show is always drawn selected.
        if (QListWidgetItem* item = list_->item(row); item && !item->isSelected()) item->setSelected(true);
        if (SettleTypedLoadFor(row)) LoadSelected();
    });
    // A click on the line already selected shows it again, as any click does.
    connect(list_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        // Only a click on the row that was current before the press is handled here. With row 2
        // current, a click on row 4 changes the current row and has been dealt with above; a click
        // on row 2 changes nothing and would otherwise be missed. Afterwards pressRow_ is -2,
        // which no row matches.
        if (list_->row(item) == pressRow_ && SettleTypedLoadFor(pressRow_)) LoadSelected();
        pressRow_ = -2;
    });
    // Mouse presses reach the viewport inside the list, not the list widget itself.
    list_->viewport()->installEventFilter(this);

    // Tab order as on screen: the types, the shown panel's boxes row by row,
    // then the commands from the left.
    QWidget* previous = typeGroup_->button(5);
    const auto chain = [&](QWidget* next) {
        QWidget::setTabOrder(previous, next);
        previous = next;
    };
    for (int t = 1; t <= 6; ++t) {
        const auto& boxes = boxes_[static_cast<std::size_t>(t - 1)];
        chain(boxes[0]);
        // The height box stands in the top row beside the value, so it comes before the lengths:
        // w, H, L1, L2 for a triangular load.
        if (LoadHeightBox(t) > 0) chain(boxes[static_cast<std::size_t>(LoadHeightBox(t))]);
        for (int i = 1; i < LoadBoxCount(t); ++i) {
            if (i != LoadHeightBox(t)) chain(boxes[static_cast<std::size_t>(i)]);
        }
    }
    chain(wholeSpan_);
    for (int i : {3, 2, 1, 0}) chain(commands_[static_cast<std::size_t>(i)]);

    typeGroup_->button(0)->setChecked(true);
    // setChecked does not emit idClicked, so the first panel has to be opened by a call.
    ChooseLoadType(0);
    UpdateUnitLabel();
}

void LoadInput::BuildPanels(QWidget* loadFrame) {
    BuildControls(loadFrame, kLoadTypeControls, controls_);
    for (int k = 0; k < 6; ++k) {
        auto* picture = new LoadPicture(loadFrame);
        picture->setObjectName(QLatin1String(names::LoadPictures[static_cast<std::size_t>(k)]));
        // The six panels share one place; ChooseLoadType shows one and hides the others.
        picture->setGeometry(TwipsRect(90, 1380, lf::PanelWidth, lf::PanelHeight));
        picture->setAccessibleName(QString::fromUtf8(kTypeCaptions[k]));
        controls_.add(picture);
        pictures_[static_cast<std::size_t>(k)] = picture;

        const int type = k + 1;
        const lf::TypeLayout& layout = lf::Layouts[static_cast<std::size_t>(k)];
        const PanelLabels& labels = kPanelLabels[k];
        const auto label = [&](int index, const QString& caption, const lf::Rect& r) {
            // Labels and boxes are children of the picture, so they are hidden, shown and raised
            // together with it.
            auto* l = new QLabel(caption, picture);
            l->setObjectName(names::Indexed(labels.array, index));
            l->setGeometry(TwipsRect(r.left, r.top, r.width, r.height));
            controls_.add(l);
            return l;
        };
        auto& boxes = boxes_[static_cast<std::size_t>(k)];
        for (int i = 0; i < layout.boxCount; ++i) {
            const lf::BoxPlace& place = layout.boxes[static_cast<std::size_t>(i)];
            auto* box = new QLineEdit(picture);
            box->setObjectName(QLatin1String(names::LoadBox(type, i)));
            box->setGeometry(TwipsRect(place.box.left, place.box.top, place.box.width, place.box.height));
            box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // Without the input method, digits go straight into the box instead of through
            // Japanese text composition.
            box->setAttribute(Qt::WA_InputMethodEnabled, false);
            box->setMaxLength(TypingLimit(i));
            box->setAccessibleName(QString::fromUtf8(place.mark));
            controls_.add(box);
            // Boxes are appended in layout order, so their position in the vector is the box index
            // that box() expects.
            boxes.push_back(box);
            if (i == 0) {
                QLabel* caption = label(labels.caption, QString::fromUtf8(place.caption), place.captionRect);
                caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
                caption->setBuddy(box);
                // Created empty: UpdateUnitLabel writes the text, which depends on the input unit
                // in use.
                unitLabels_[static_cast<std::size_t>(k)] = label(labels.unit, QString(), place.unitRect);
            } else {
                label(labels.firstMetre + i - 1, QStringLiteral("(m)"), place.unitRect);
            }
        }
    }
    BuildControls(loadFrame, kCommands, controls_);
    wholeSpan_ = controls_.get<QPushButton>(names::WholeSpanButton);
    wholeSpan_->setCursor(HandCursor());
    for (const char* command : names::LoadCommands) controls_.widget(command)->setCursor(HandCursor());
    for (const char* option : names::LoadTypeOptions) controls_.widget(option)->setCursor(HandCursor());
}

void LoadInput::BuildList(QWidget* listFrame) {
    BuildControls(listFrame, kLoadListControls, controls_);
    list_ = controls_.get<QListWidget>(names::LoadList);
    // The columns of a load line are counted in characters, so they line up only in a fixed-pitch
    // font. The Monospace hint guides Qt if the family is not found.
    QFont font(zolk::report::InstalledFamily(QString::fromUtf8(zolk::report::GothicFamily)));
    font.setPointSizeF(9.0);
    font.setStyleHint(QFont::Monospace);
    list_->setFont(font);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    position_ = controls_.get<QLabel>(names::LoadPosition);
    controls_.get<QLabel>(names::LoadPositionLabel)->setBuddy(list_);
    for (int i = 0; i < 7; ++i) {
        auto* heading = new QLabel(QString::fromUtf8(kHeadings[i]), listFrame);
        heading->setObjectName(QLatin1String(names::LoadListHeadings[static_cast<std::size_t>(i)]));
        controls_.add(heading);
        headings_[static_cast<std::size_t>(i)] = heading;
    }
    PlaceHeadings();
}

// The headings stand over their columns in the list's fixed-pitch font: the
// type heading at the start of its column, the others at their column's end.
void LoadInput::PlaceHeadings() {
    const QFontMetrics metrics(list_->font());
    const int charWidth = metrics.horizontalAdvance(QLatin1Char('0'));
    // The x where an item's text begins: the list's left edge, its frame and the style's margin
    // inside an item.
    const int textLeft = list_->x() + list_->frameWidth() +
                         list_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list_) + 1;
    const int top = TwipsToPixels(240);
    const int height = TwipsToPixels(180);
    for (int i = 0; i < 7; ++i) {
        QLabel* heading = headings_[static_cast<std::size_t>(i)];
        const int width = heading->sizeHint().width();
        // With characters 6 pixels wide, the second heading ends 60 pixels right of textLeft,
        // since its column ends at character 10.
        const int x = i == 0 ? textLeft : textLeft + kColumnEnds[i] * charWidth - width;
        heading->setGeometry(x, top, width, std::max(height, heading->sizeHint().height()));
    }
}

bool LoadInput::eventFilter(QObject* watched, QEvent* event) {
    // The event type first: while the list is destroyed its viewport still sends
    // events here, and the list is no longer a list to ask for its viewport.
    if (event->type() == QEvent::MouseButtonPress && watched == list_->viewport()) {
        // The filter runs before the list handles the press, so this is still the row from before
        // the click. The event is passed on, and the list selects as usual.
        pressRow_ = list_->currentRow();
    }
    return QObject::eventFilter(watched, event);
}

void LoadInput::ConnectInputAreaControls() {
    for (int i = 0; i < 2; ++i) {
        if (auto* option = controls_.get<QRadioButton>(names::SupportOptions[static_cast<std::size_t>(i)])) {
            connect(option, &QRadioButton::toggled, this, [this, i](bool on) {
                // Switching supports toggles both buttons; only the one turned on is acted on.
                if (on) SetSupportType(i);
            });
            // toggled reports later changes only, so an option that is already checked has its
            // state taken over here.
            if (option->isChecked()) {
                supportType_ = i;
                diagram_->SetSupportType(i);
            }
        }
    }
    ShowLoadPicture();
}

void LoadInput::RegisterFields(FieldBehaviour& fields) {
    FieldOptions options;
    // A typed load is not part of the beam until it is in the list. AddOrChange reports that
    // change through MarkChanged.
    options.trackChanges = false;
    for (int type = 1; type <= 6; ++type) {
        for (int i = 0; i < LoadBoxCount(type); ++i) {
            QLineEdit* edit = box(type, i);
            options.numberName = Q(LoadBoxName(type, i));
            if (i == 0) {
                fields.addField(edit, options);
                continue;
            }
            // The check captures the box and reads its text when it runs, so it judges what stands
            // there at that moment.
            fields.addField(edit, options, [type, i, edit](const FocusMove&) {
                const QString message = LoadBoxCheckMessage(type, i, edit->text());
                return message.isEmpty() ? FieldCheckResult::Passed() : FieldCheckResult::Failed(message);
            });
        }
    }
}

// Gives null for a type or index out of range. The loops here run to LoadBoxCount(type) and use
// the result unchecked, so that count must not exceed the boxCount of the type's layout.
QLineEdit* LoadInput::box(int type, int index) const {
    if (type < 1 || type > 6) return nullptr;
    const auto& boxes = boxes_[static_cast<std::size_t>(type - 1)];
    return index >= 0 && index < static_cast<int>(boxes.size()) ? boxes[static_cast<std::size_t>(index)] : nullptr;
}

LoadBoxTexts LoadInput::BoxTexts(int type) const {
    LoadBoxTexts texts;
    // Entries past the type's last box keep their initial value.
    for (int i = 0; i < LoadBoxCount(type); ++i) texts[static_cast<std::size_t>(i)] = U8(box(type, i)->text());
    return texts;
}

// Until a binder is set the span reads as empty.
QString LoadInput::SpanText() const { return binder_ ? binder_->SpanText() : QString(); }

float LoadInput::SpanValue() const { return zolk::SpanValue(U8(SpanText())); }

void LoadInput::MarkChanged() {
    // While the program fills the area, a change to the list does not count as the user's edit.
    if (!fill_.active()) emit edited();
}

std::vector<std::string> LoadInput::listLines() const {
    std::vector<std::string> lines;
    for (int i = 0; i < list_->count(); ++i) lines.push_back(U8(list_->item(i)->text()));
    return lines;
}

void LoadInput::ChooseLoadType(int k) {
    if (k < 0 || k > 5) return;
    // The texts moved below would otherwise reach BoxEdited through textChanged and count as
    // typed.
    const ProgramWrite writing(programWrites_);
    LoadPicture* picture = pictures_[static_cast<std::size_t>(k)];
    for (LoadPicture* other : pictures_) {
        if (other != picture) other->hide();
    }
    picture->show();
    picture->raise();
    // The button overlaps the lower right corner of the panel and has the same parent, so raising
    // the picture would cover it.
    wholeSpan_->raise();

    // The texts carry over to the new type box by box.
    const int previous = shownType_ + 1;
    // Must come before the clearing below, because the new type can be the same as the old one.
    // Only the old type's boxes are overwritten: going from type 5 to 1 and back, boxes 2 to 5
    // return with their earlier texts. Texts keep their index, not their meaning, so H of type 2
    // (box 3) lands in L3 of type 5.
    for (int i = 0; i < LoadBoxCount(previous); ++i) remembered_[static_cast<std::size_t>(i)] = box(previous, i)->text();
    const int type = k + 1;
    session_.SetCurrentLoadType(type);
    for (int i = 0; i < LoadBoxCount(type); ++i) ClearBox(box(type, i), i);
    shownType_ = k;
    ShowLoadPicture();
    for (int i = 0; i < LoadBoxCount(type); ++i) SetBoxText(box(type, i), i, remembered_[static_cast<std::size_t>(i)]);
    // Offered for the four-box types, the ones WholeSpan accepts.
    wholeSpan_->setVisible(type == 2 || type == 3 || type == 4 || type == 6);
    // When a listed load picks the type, nobody has clicked its option. It is checked here with
    // the group's signals held back.
    if (QAbstractButton* option = typeGroup_->button(k); !option->isChecked()) {
        const QSignalBlocker blocker(typeGroup_);
        option->setChecked(true);
    }
}

void LoadInput::ShowLoadPicture() {
    const int type = shownType_ + 1;
    LoadPicture* picture = pictures_[static_cast<std::size_t>(shownType_)];
    picture->move(pictures_[0]->pos());
    picture->setVisible(true);
    const QString path = PicturePath(pictureFolder_, type, supportType_);
    // Each file is read once. A file that fails to load is kept as a null pixmap and is not tried
    // again until SetPictureFolder empties the store.
    if (!pictureFiles_.contains(path)) pictureFiles_.insert(path, QPixmap(path));
    picture->setPicture(pictureFiles_.value(path), type, supportType_ == 1);
    UpdateUnitLabel();
}

void LoadInput::SetPictureFolder(const QString& folder) {
    pictureFolder_ = folder;
    pictureFiles_.clear();
    ShowLoadPicture();
}

void LoadInput::UpdateUnitLabel() {
    const QString unit = session_.InputUnit() == 1 ? QStringLiteral("N") : QStringLiteral("kg");
    for (int k = 0; k < 6; ++k) {
        // A point load is a plain force, "(N)" or "(kg)"; the other types are loads per area, such
        // as "(N/m2)".
        unitLabels_[static_cast<std::size_t>(k)]->setText(k == 0 ? QStringLiteral("(%1)").arg(unit)
                                                               : QStringLiteral("(%1/m2)").arg(unit));
    }
}

// During a program fill the support and its picture change at once, but the diagram is not redrawn
// from the list.
void LoadInput::SetSupportType(int type) { SupportTypeChanged(type, !fill_.active()); }

void LoadInput::SupportTypeChanged(int type, bool redraw) {
    supportType_ = type;
    diagram_->SetSupportType(type);
    ShowLoadPicture();
    if (redraw) RedrawFromList();
}

void LoadInput::SelectRow(int row) {
    {
        // With the signal held back the row changes without the question in SettleTypedLoadFor;
        // the line is then shown by a direct call. Row -1 only takes the selection away.
        const QSignalBlocker blocker(list_);
        list_->setCurrentRow(row);
    }
    if (row >= 0) LoadSelected();
}

void LoadInput::LoadSelected() {
    const int row = list_->currentRow();
    if (row < 0) return;
    position_->setText(QStringLiteral("%1/%2").arg(row + 1).arg(list_->count()));
    // The line highlighted before is drawn plain again first, so only the new one stands out. The
    // old index may lie outside the list by now, which DrawLoad copes with.
    DrawLoad(highlightIndex_, false);
    highlightIndex_ = row;
    DrawLoad(row, true);
    ShowLoadFromList();
    // Only shown: the boxes hold the listed load, which the beam has already.
    SetCommandState(LoadShownState);
    // From here on, a change in the boxes is an edit of this line, and BoxEdited switches to
    // InputState.
    lineShown_ = true;
}

bool LoadInput::SettleTypedLoadFor(int row) {
    // A listed load being edited is only shown again, as before; a new load
    // typed and not added would be lost without a word.
    if (programWrites_ > 0 || fill_.active() || settling_ || lineShown_) return true;
    // The click that was just refused goes on selecting its line: still refused.
    if (refusedClick_) {
        const QSignalBlocker blocker(list_);
        list_->setCurrentRow(-1);
        list_->clearSelection();
        return false;
    }
    BeamDraft shown;
    // The question whether a load is unlisted needs only the type, its boxes and the listed lines,
    // so the rest of the draft stays at its defaults.
    shown.LoadType = shownType_ + 1;
    const LoadBoxTexts typed = BoxTexts(shownType_ + 1);
    for (std::size_t i = 0; i < typed.size(); ++i) shown.LoadBoxes[i] = typed[i];
    for (int i = 0; i < list_->count(); ++i) shown.Loads.push_back(U8(list_->item(i)->text()));
    if (!HoldsUnlistedLoad(shown)) return true;
    // The question lets events run while it is open. The flag makes a nested call return at once
    // instead of asking again.
    const QScopedValueRollback<bool> guard(settling_, true);
    // A new load is typed: no line was selected before the click.
    const auto selectBefore = [this] {
        const QSignalBlocker blocker(list_);
        list_->setCurrentRow(-1);
        list_->clearSelection();
    };
    // While the user answers, no line is selected: neither shown nor clicked.
    selectBefore();
    const QStringList buttons{QStringLiteral("追加する"), QStringLiteral("破棄する"), QStringLiteral("キャンセル")};
    switch (AskChoice(QString::fromUtf8(UnlistedLoadQuestionText), TitleHalf, buttons, 0, 2)) {
    case 0:
        // The selection is removed again because it may have changed while the question was open.
        // AddOrChange appends at the end, so `row` still names the clicked line afterwards.
        selectBefore();
        // Added at the end, then the clicked line shows; a refused load stays typed.
        if (AddOrChange(1)) SelectRow(row);
        else selectBefore();
        return false;
    case 1:
        // The clicked row has to be made current again after the clearing, since the caller's
        // LoadSelected reads the list's current row.
        ClearLoadFields();
        {
            const QSignalBlocker blocker(list_);
            list_->setCurrentRow(row);
        }
        return true;
    default:
        selectBefore();
        // Back to the typed load: the list, given the focus again with no
        // line current, would make its first line current and ask once more.
        box(shownType_ + 1, 0)->setFocus(Qt::OtherFocusReason);
        // The press selects the clicked line after this: undone once it is over.
        refusedClick_ = true;
        // A delay of zero runs this after the events now being handled. Tying it to list_ cancels
        // it if the list is destroyed first, and selectBefore is copied because this function will
        // have returned by then.
        QTimer::singleShot(0, list_, [this, selectBefore] {
            selectBefore();
            refusedClick_ = false;
        });
        return false;
    }
}

void LoadInput::BoxEdited() {
    // Only the edit of a listed load locks the beam commands; a new load being
    // typed leaves them free, and they ask before they drop it.
    if (programWrites_ > 0 || fill_.active() || !lineShown_) return;
    SetCommandState(InputState);
}

void LoadInput::ShowLoadFromList() {
    const int row = list_->currentRow();
    if (row < 0) return;
    const std::string line = U8(list_->item(row)->text());
    const LoadLineRead load = ReadLoadLine(line);
    // A line without a valid type leaves the panel and its boxes as they are.
    if (load.type < 1 || load.type > 6) return;
    const ProgramWrite writing(programWrites_);
    // The texts ChooseLoadType carries over do not survive: the loop below overwrites each box of
    // the type.
    if (load.type != shownType_ + 1) ChooseLoadType(load.type - 1);
    const LoadBoxTexts texts = LoadLineBoxTexts(line);
    for (int i = 0; i < LoadBoxCount(load.type); ++i) {
        SetBoxText(box(load.type, i), i, Q(texts[static_cast<std::size_t>(i)]));
    }
}

// Mode 1 appends the typed load, mode 2 replaces the current line. False means that the list is
// unchanged: it is full, no line is current, the load was refused or the user declined.
bool LoadInput::AddOrChange(int mode) {
    const int type = shownType_ + 1;
    const int row = list_->currentRow();
    if (mode == 1 && list_->count() >= MaxLoadLines) {
        ShowMessage(Q(LoadLimitMessage()), StyleOk, TitleHalf);
        return false;
    }
    if (mode == 2 && row < 0) return false;
    BeamDraft input = binder_->Read({.loadType = type});
    // Reads the boxes of the visible panel explicitly, so the draft holds the same texts from
    // which the line is composed below.
    binder_->ReadLoadBoxes(type, input);
    // The checks run in order and the first fault found is the one reported; a later check runs
    // only if those before it passed.
    DraftFault fault = DraftFaultOfCode(LoadNumberTextCode(input));
    if (!fault) fault = CheckDraft(input);
    if (!fault) fault = DraftFaultOfCode(PointLoadBeyondSpanCode(input));
    // The load's own faults; those of the beam's boxes stop a store, not a load.
    if (fault && !fault.StopsStore()) {
        ShowMessage(Q(fault.Message()), StyleOk, TitleHalf);
        return false;
    }
    // The focus goes to the value box, ready for the next load, or for a correction if the line
    // proves too wide.
    box(type, 0)->setFocus(Qt::OtherFocusReason);

    // A value too wide for its column would run into its neighbour and the
    // line would read back as another load.
    const LoadLineValues load = LoadFromBoxes(type, BoxTexts(type));
    if (!LoadLineReadsBack(load)) {
        ShowMessage(Q(LoadLineTooWideMessage()), StyleOk, TitleHalf);
        return false;
    }
    const QString line = Q(ComposeLoadLine(load));
    if (mode == 2 && !session_.MessageSuppression(0)) {
        const QString question = Q(LoadChangeQuestion(row + 1, U8(list_->item(row)->text())));
        if (ShowMessage(question, StyleOkCancel, TitleHalf) != ResultOk) return false;
    }
    // Placed after the last point at which the load can be refused, so a refused or declined one
    // does not mark the beam as edited.
    MarkChanged();
    if (mode == 1) {
        const QSignalBlocker blocker(list_);
        list_->addItem(line);
    } else {
        list_->item(row)->setText(line);
    }
    diagram_->DrawBeam(SpanValue());
    // Shows the new line like a selected one, which also sets the position text. This fills the
    // boxes and sets lineShown_ and LoadShownState, so the resets below must come after it.
    if (mode == 1) SelectRow(list_->count() - 1);
    DrawAllLoads();
    ClearLoadFields();
    SetCommandState(BeamState);
    lineShown_ = false;
    return true;
}

// Gives up what is in the boxes and the selection but leaves the listed loads alone. The loads are
// redrawn without a highlight, and BeamState ends the editing of a listed line.
void LoadInput::CancelLoad() {
    ClearLoadFields();
    {
        const QSignalBlocker blocker(list_);
        list_->setCurrentRow(-1);
        list_->clearSelection();
    }
    position_->clear();
    DrawAllLoads();
    for (int i = 0; i < 5; ++i) remembered_[static_cast<std::size_t>(i)].clear();
    SetCommandState(BeamState);
    lineShown_ = false;
}

void LoadInput::DeleteLoad() {
    const int row = list_->currentRow();
    if (row < 0) return;
    const QString question = Q(LoadDeleteQuestion(row + 1, U8(list_->item(row)->text())));
    if (ShowMessage(question, StyleOkCancel, TitleHalf) != ResultOk) return;
    MarkChanged();
    {
        // takeItem can move the current row by itself; unmuted, that would run the selection
        // handler in the middle of the deletion. The item taken out belongs to the caller, hence
        // the delete.
        const QSignalBlocker blocker(list_);
        delete list_->takeItem(row);
        list_->setCurrentRow(-1);
        list_->clearSelection();
    }
    // The following line has moved up to the same index. Deleting row 1 of three selects the
    // former row 2; deleting the last row leaves nothing selected.
    if (row < list_->count()) {
        SelectRow(row);
    } else {
        position_->clear();
    }
    // SelectRow has just filled the boxes with the next load. They are emptied again, so that line
    // stays selected but is not open for editing, and a click on it shows it once more.
    ClearLoadFields();
    diagram_->DrawBeam(SpanValue());
    DrawAllLoads();
    SetCommandState(BeamState);
    lineShown_ = false;
}

void LoadInput::WholeSpan() {
    const int type = shownType_ + 1;
    // Only the four-box types have the fixed order w, L1, L2, H that the box numbers below rely
    // on.
    if (LoadBoxCount(type) != 4) return;
    const float span = SpanValue();
    if (!(span > 0)) {
        ShowMessage(QStringLiteral("スパン長を入力してください。"), StyleOk, TitleHalf);
        return;
    }
    const float length = LoadBoxValue(U8(box(type, 2)->text()));
    // Asks only before replacing a different positive length. With span 6, an L2 of 4 brings the
    // question, while an empty L2 or one of 6 goes straight on.
    if (length > 0 && length != span) {
        if (ShowMessage(QStringLiteral("長さデータをスパン長に変更し、全スパン荷重にします。"), StyleOkCancel,
                        TitleHalf) != ResultOk) {
            return;
        }
    }
    // L1 is emptied, so no distance is left before the load. These writes are not marked as the
    // program's: if a listed load is shown, they count as an edit of it.
    ClearBox(box(type, 1), 1);
    ClearBox(box(type, 2), 2);
    // The span goes in as typed, not as a formatted number, and may be longer than the box lets
    // the user type.
    SetBoxText(box(type, 2), 2, SpanText());
}

void LoadInput::ClearLoadFields() {
    const ProgramWrite writing(programWrites_);
    const int type = shownType_ + 1;
    for (int i = 0; i < LoadBoxCount(type); ++i) ClearBox(box(type, i), i);
}

void LoadInput::DrawLoad(int index, bool highlight) {
    // A negative index, as when nothing has been highlighted, falls back to the first line. An
    // index past the end hands the diagram an empty line.
    if (index < 0) index = 0;
    const std::string line = index < list_->count() ? U8(list_->item(index)->text()) : std::string();
    diagram_->DrawLoad(line, highlight);
}

void LoadInput::DrawAllLoads() {
    // One past the last line, which draws nothing.
    for (int i = 0; i <= list_->count(); ++i) DrawLoad(i, false);
}

QString LoadInput::BeyondSpanNote(float span) const {
    const std::vector<std::string> lines = listLines();
    const std::vector<int> beyond = LoadsBeyondSpan(span, lines);
    return beyond.empty() ? QString() : Q(LoadsBeyondSpanNote(beyond, lines));
}

void LoadInput::OfferSpanStretch(const QString& oldText, const QString& newText) {
    const float oldSpan = zolk::SpanValue(U8(oldText));
    const float newSpan = zolk::SpanValue(U8(newText));
    // Nothing can be scaled unless both spans are positive and differ.
    if (!(oldSpan > 0) || !(newSpan > 0) || oldSpan == newSpan) return;
    // A copy taken before any change, so the question, the stretching and the note work from the
    // same texts.
    const std::vector<std::string> lines = listLines();
    const std::vector<int> following = LoadsFollowingSpan(oldSpan, lines);
    if (following.empty()) return;
    const QString question =
        Q(SpanStretchQuestion(U8(oldText.trimmed()), U8(newText.trimmed()), following, lines));
    if (ShowMessage(question, StyleYesNo, TitleHalf) == ResultYes) {
        MarkChanged();
        for (int n : following) {
            // The helpers number loads from 1 as the user sees them: load 3 is lines[2] and list
            // item 2.
            const std::string& line = lines[static_cast<std::size_t>(n - 1)];
            list_->item(n - 1)->setText(Q(StretchLoadLine(line, oldSpan, newSpan)));
        }
        return;
    }
    // Reached only when the user keeps the lengths. The note about loads at the free end applies
    // to a cantilever alone.
    if (supportType_ != 1) return;
    const std::vector<int> left = TipLoadsLeftBehind(oldSpan, newSpan, lines);
    if (!left.empty()) ShowMessage(Q(TipLoadsLeftNote(left, lines)), StyleOk, TitleHalf);
}

void LoadInput::RedrawFromList() {
    diagram_->DrawBeam(SpanValue());
    DrawAllLoads();
}

void LoadInput::SetLoadLines(const std::vector<std::string>& lines) {
    {
        // Filling the list must not look like the user selecting a line, which could raise the
        // question about an unlisted load.
        const QSignalBlocker blocker(list_);
        list_->clear();
        for (const std::string& line : lines) list_->addItem(Q(line));
    }
    position_->clear();
    if (lines.empty()) return;
    // The panel opens at the type of the last load. The line's values are not put into the boxes;
    // with an unreadable type the panel stays as it is.
    const int type = ReadLoadLine(lines.back()).type;
    if (type >= 1 && type <= 6) ChooseLoadType(type - 1);
}

void LoadInput::ClearLoadList() {
    lineShown_ = false;
    ClearLoadFields();
    {
        // The boxes have been emptied above, and with the signals held back clearing the list does
        // not run the selection handler.
        const QSignalBlocker blocker(list_);
        list_->clear();
    }
    position_->clear();
}

void LoadInput::SetCommandState(int state) {
    // Changing and deleting need a line to act on, so an empty list keeps both off in any state.
    // In LoadShownState with lines present both are on while the note stays off; InputState turns
    // the note on too.
    const bool loadCommands = state != BeamState && list_ && list_->count() > 0;
    commands_[1]->setEnabled(loadCommands);
    commands_[3]->setEnabled(loadCommands);
    // The hint tells how to get the locked commands back: only while they are locked.
    controls_.widget(names::LoadListNote)->setEnabled(loadCommands && state == InputState);
    // The session gets the state even when the list is empty and the load commands stay disabled.
    session_.SetCommandState(state);
}

}  // namespace zolk::ui
