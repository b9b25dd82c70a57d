// The control names of the main window's input area and of the main window's
// own controls, in one table. The names stay on the controls (objectName), as
// the layout tables and the window tests know them; code refers to them only
// through these constants. A control array is the designer's name with its
// index joined by "_": element i of an array is its i-th name here.
#pragma once

#include <QString>
#include <array>

namespace zolk::ui::names {

// The member block (in Frame1).
inline constexpr char MemberFrame[] = "Frame1";
inline constexpr char MemberNameLabel[] = "Label1";
inline constexpr char MemberNameBox[] = "Text7_0";
inline constexpr char SpanLabel[] = "Label2_0";
inline constexpr char SpanBox[] = "Text7_1";
inline constexpr char LbLabel[] = "Label2_1";
inline constexpr char LbBox[] = "Text7_2";
inline constexpr char SupportFrame[] = "Frame2";
// The name, span and Lb boxes as one row.
inline constexpr std::array<const char*, 3> MemberBoxes{MemberNameBox, SpanBox, LbBox};
// 単純梁, 片持梁 by support type.
inline constexpr std::array<const char*, 2> SupportOptions{"Option5_0", "Option5_1"};

// The section block (in Frame1).
inline constexpr char EditionLabel[] = "Label20";
// 旧ＪＩＳ, G3192-2000 by table edition.
inline constexpr std::array<const char*, 2> EditionOptions{"Option3_0", "Option3_1"};
// By section kind code: 細幅, 中幅, 広幅, 外法一定, ＢＨ, 断面性能.
inline constexpr std::array<const char*, 6> KindOptions{"Option1_0", "Option1_1", "Option1_2",
                                                        "Option1_3", "Option1_4", "Option1_5"};
inline constexpr char GradeCombo[] = "Combo2";
inline constexpr char DesignationCombo[] = "Combo1";
// The built-up row: "BH-" and the "x" between the boxes, the captions H..r, the boxes H, B, tw, tf, r.
inline constexpr std::array<const char*, 5> PlateSeparators{"Label14_0", "Label14_1", "Label14_2",
                                                            "Label14_3", "Label14_4"};
inline constexpr std::array<const char*, 5> PlateCaptions{"Label15_0", "Label15_1", "Label15_2",
                                                          "Label15_3", "Label15_4"};
inline constexpr std::array<const char*, 5> PlateBoxes{"Text11_0", "Text11_1", "Text11_2", "Text11_3",
                                                       "Text11_4"};
inline constexpr char PropertiesButton[] = "Command3";  // I,Z,A表示
// Io, Zo, Aso, Ao: captions, boxes, units.
inline constexpr std::array<const char*, 4> PropertyCaptions{"Label21_0", "Label21_1", "Label21_2",
                                                             "Label21_3"};
inline constexpr std::array<const char*, 4> PropertyBoxes{"Text10_0", "Text10_1", "Text10_2", "Text10_3"};
inline constexpr std::array<const char*, 4> PropertyUnits{"Label23_0", "Label23_1", "Label23_2",
                                                          "Label23_3"};

// The two tab strips, their tab bars, page stacks and pages.
inline constexpr char UpperTabStrip[] = "TabStrip1";
inline constexpr char UpperTabs[] = "TabStrip1_Tabs";
inline constexpr char UpperPages[] = "TabStrip1_Pages";
inline constexpr char RatioPage[] = "Picture1_0";
inline constexpr char LimitPage[] = "Picture1_1";
inline constexpr char LowerTabStrip[] = "TabStrip2";
inline constexpr char LowerTabs[] = "TabStrip2_Tabs";
inline constexpr char LowerPages[] = "TabStrip2_Pages";
inline constexpr char FlagPage[] = "Picture3_0";
inline constexpr char MomentPage[] = "Picture3_1";
inline constexpr char MessagePage[] = "Picture3_2";

// 有効率: Ix, Zx, Asx captions, boxes and their "%" labels.
inline constexpr std::array<const char*, 3> RatioCaptions{"Label7_0", "Label7_1", "Label7_2"};
inline constexpr std::array<const char*, 3> RatioBoxes{"Text9_0", "Text9_1", "Text9_2"};
inline constexpr std::array<const char*, 3> RatioUnits{"Label7_3", "Label7_4", "Label7_5"};

// たわみ許容値: the switch, then δ long, δ short, L/n long, L/n short (captions
// by the same index, their "(cm)" labels after them).
inline constexpr char OwnLimitsCheck[] = "Check3";
inline constexpr std::array<const char*, 4> LimitBoxes{"Text12_0", "Text12_1", "Text12_2", "Text12_3"};
inline constexpr std::array<const char*, 4> LimitCaptions{"Label22_0", "Label22_1", "Label22_2", "Label22_3"};
inline constexpr std::array<const char*, 2> LimitUnits{"Label22_4", "Label22_5"};

// 計算フラグ: この梁は計算しない, 短期荷重として計算, 梁自重を考慮しない; 部材条件.
inline constexpr std::array<const char*, 3> FlagChecks{"Check1_0", "Check1_1", "Check1_2"};
inline constexpr char MemberConditionsButton[] = "Command7";

// 曲げＭ算定位置: by mode (mid-span, given place, largest |M|), the place and its unit.
inline constexpr std::array<const char*, 3> MomentOptions{"Option6_0", "Option6_1", "Option6_2"};
inline constexpr char CantileverNote[] = "Label16";
inline constexpr char MomentPosBox[] = "Text8";
inline constexpr char MomentPosUnit[] = "Label13";

// 確認ﾒｯｾｰｼﾞ: the two message suppressions.
inline constexpr std::array<const char*, 2> MessageChecks{"Check2_0", "Check2_1"};

// The unit frames and their options (従来, ＳＩ).
inline constexpr char InputUnitFrame[] = "Frame9_1";
inline constexpr char OutputUnitFrame[] = "Frame9_0";
inline constexpr std::array<const char*, 2> InputUnitOptions{"Option7_0", "Option7_1"};
inline constexpr std::array<const char*, 2> OutputUnitOptions{"Option4_0", "Option4_1"};

// The load input (Frame5): the types, their panels and boxes, the commands.
inline constexpr char LoadInputFrame[] = "Frame5";
inline constexpr char LoadTypeFrame[] = "Frame4";
inline constexpr std::array<const char*, 6> LoadTypeOptions{"Option2_0", "Option2_1", "Option2_2",
                                                            "Option2_3", "Option2_4", "Option2_5"};
inline constexpr std::array<const char*, 6> LoadPictures{"Picture2_0", "Picture2_1", "Picture2_2",
                                                         "Picture2_3", "Picture2_4", "Picture2_5"};
// The boxes of each load type (type 1 first) by index; a type has only its first ones.
inline constexpr std::array<std::array<const char*, 6>, 6> LoadBoxes{{
    {"Text1_0", "Text1_1", nullptr, nullptr, nullptr, nullptr},
    {"Text2_0", "Text2_1", "Text2_2", "Text2_3", nullptr, nullptr},
    {"Text3_0", "Text3_1", "Text3_2", "Text3_3", nullptr, nullptr},
    {"Text4_0", "Text4_1", "Text4_2", "Text4_3", nullptr, nullptr},
    {"Text5_0", "Text5_1", "Text5_2", "Text5_3", "Text5_4", "Text5_5"},
    {"Text6_0", "Text6_1", "Text6_2", "Text6_3", nullptr, nullptr},
}};
// Box `index` of load type `type` (1..6); null past the type's boxes.
constexpr const char* LoadBox(int type, int index) {
    if (type < 1 || type > 6 || index < 0 || index > 5) return nullptr;
    return LoadBoxes[static_cast<std::size_t>(type - 1)][static_cast<std::size_t>(index)];
}
// The label array of each type's panel (captions, units, "(m)"), indexed as the panel places them.
inline constexpr std::array<const char*, 6> LoadPanelLabels{"Label3", "Label4", "Label5",
                                                            "Label6", "Label7", "Label8"};
inline constexpr char WholeSpanButton[] = "Command6";  // 全ｽﾊﾟﾝ
// 荷重追加, 変更, ｷｬﾝｾﾙ/ｸﾘｱｰ, 削除.
inline constexpr std::array<const char*, 4> LoadCommands{"Command5_0", "Command5_1", "Command5_2", "Command5_3"};

// The load list (Frame6), its column headings, the note and the position.
inline constexpr char LoadListFrame[] = "Frame6";
inline constexpr char LoadList[] = "List2";
inline constexpr std::array<const char*, 7> LoadListHeadings{"Label10_0", "Label10_1", "Label10_2", "Label10_3",
                                                             "Label10_4", "Label10_5", "Label10_6"};
inline constexpr char LoadListNote[] = "Label18";
inline constexpr char LoadPositionLabel[] = "Label19";
inline constexpr char LoadPosition[] = "Label17";

// The beam diagram.
inline constexpr char DiagramPaper[] = "drwPaper";

// The main window's own controls around the input area.
inline constexpr char BeamNumberLabel[] = "Label12_0";
inline constexpr char BeamCounter[] = "Label11";
inline constexpr char BeamListLabel[] = "Label9";
inline constexpr char BeamList[] = "List1";
inline constexpr char BeamOrderFrame[] = "Frame7";
inline constexpr char MoveUpButton[] = "Command2_0";
inline constexpr char MoveDownButton[] = "Command2_1";
inline constexpr char AddBeamButton[] = "Command4_0";
inline constexpr char DeleteBeamButton[] = "Command4_1";
inline constexpr char ClearInputButton[] = "Command4_2";
inline constexpr char CloseButton[] = "Command1_0";
inline constexpr char ReportButton[] = "Command1_1";
inline constexpr char ChangeButton[] = "Command1_2";
inline constexpr char CheckButton[] = "Command1_3";
// The menu items the beam commands enable.
inline constexpr char OverWriteItem[] = "MenuFile_OverWrite";
inline constexpr char SaveAsItem[] = "MenuFile_SaveAs";

// An element of a label array: "Label3" and 2 give "Label3_2".
inline QString Indexed(const char* array, int index) {
    return QLatin1String(array) + QLatin1Char('_') + QString::number(index);
}

}  // namespace zolk::ui::names
