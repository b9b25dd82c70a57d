/*
 * Writes the beams of a project as CSV text and reads such text back into beam records. Writing
 * puts a beam's own columns and its first load on one row and each further load on a row without a
 * number. Reading runs through Reader: the headings fix the column map and the input unit, the
 * rows are grouped by beam, and each beam passes through a draft and its checks before it becomes
 * a record. Faults are collected with their line and column, and a single one empties the beam
 * list, so a file is taken whole or not at all.
 */
#include "session/beam_csv.h"

#include <algorithm>
#include <cmath>

#include "common/cp932.h"
#include "common/leading_number.h"
#include "common/number_format.h"
#include "draft/box_values.h"
#include "draft/draft_check.h"
#include "draft/input_check.h"
#include "draft/load_line.h"
#include "draft/member_name.h"
#include "draft/section_check.h"
#include "engine/check_beam.h"
#include "engine/member_check.h"
#include "engine/unit_factors.h"
#include "model/units.h"
#include "session/record_transfer.h"
#include "sizing/section_input.h"
#include "storage/beam_extension_text.h"

namespace zolk {
namespace {

// The fault text for a name that is too long, in ReadBeam, spells out the 18, so the two have to
// change together.
constexpr std::size_t MemberNameLength = 18;

// The position of a caption in these tables is the stored number (for load types the stored number
// less 1). Both directions rely on it, so reordering a table changes what existing files mean.
const char* const kKindCaptions[6] = {"細幅", "中幅", "広幅", "外法一定", "ＢＨ", "断面性能"};
const char* const kJisCaptions[2] = {"旧ＪＩＳ", "G3192-2000"};
const char* const kSupportCaptions[2] = {"単純梁", "片持梁"};
const char* const kEndsCaptions[4] = {"ピン－ピン", "固定－固定", "固定－ピン", "ピン－固定"};
constexpr const char* MomentAtMaxText = "最大";
const char* const kLoadCaptions[6] = {"集中荷重", "右上がり三角荷重", "左上がり三角荷重",
                                      "等分布荷重", "台形荷重", "三角荷重"};

// --- writing

// The shortest text that the input boxes read back as exactly this value.
std::string ExactText(float v) {
    // The short form is kept only if reading it gives the very same float. Otherwise the value is
    // widened and formatted as a double. A NaN equals nothing, itself included, so it takes the
    // second way.
    const std::string shortest = FormatGeneral(v);
    if (LeadingSingle(shortest) == v) return shortest;
    return FormatGeneral(static_cast<double>(v));
}

// A load value as typed (kg, N, per m2 for distributed loads) that comes back
// as the stored value once divided by 1000.
std::string LoadValueText(float stored) {
    // A stored 1.5 becomes 1500. The product is rounded to float, so the text is tested with the
    // division by 1000 in double that ReadLoad applies; if that misses the stored value, the
    // product is formed in double instead.
    const std::string shortest = FormatGeneral(stored * 1000.0f);
    if (static_cast<float>(LeadingNumber(shortest) / 1000.0) == stored) return shortest;
    return FormatGeneral(static_cast<double>(stored) * 1000.0);
}

// A value outside the table is written as digits, which keeps a damaged record from indexing past
// the captions.
std::string Caption(const char* const* captions, int count, int value) {
    return value >= 0 && value < count ? captions[value] : std::to_string(value);
}

std::string Flag(int value) { return value != 0 ? "1" : "0"; }

// Gives the text ReadSection accepts for each kind: nothing for typed-in properties, the plate
// sizes for a built-up section, the list text for a rolled one. H comes before B, so H 600, B 250,
// tw 12, tf 22, r 0 gives BH-600x250x12x22x0.
std::string DesignationOf(const BeamRecord& b) {
    if (b.SectionKind == KindDirect) return {};
    if (b.SectionKind == KindBuiltUp) {
        return "BH-" + ExactText(b.H) + "x" + ExactText(b.B) + "x" + ExactText(b.tw) + "x" + ExactText(b.tf) + "x" +
               ExactText(b.r);
    }
    // ReadSection compares with trimmed list entries, so the padding of SizeText has to go. A
    // SizeText of blanks alone falls back to SectionName.
    const auto first = b.SizeText.find_first_not_of(' ');
    if (first == std::string::npos) return b.SectionName;
    const auto last = b.SizeText.find_last_not_of(' ');
    return b.SizeText.substr(first, last - first + 1);
}

// Fills the load columns of one row and leaves those the type does not use empty, because ReadLoad
// rejects a value in an unused column. A point load has L1 alone, a trapezoid L1 to L4 and H, the
// other types L1, L2 and H.
void PutLoad(std::vector<std::string>& cells, const BeamRecord& b, int i) {
    const int type = b.LoadType[static_cast<std::size_t>(i)];
    cells[ColLoadType] = Caption(kLoadCaptions, 6, type - 1);
    if (type < PointLoad || type > SymmetricTriangle) return;
    const auto& L = b.LoadLengths[static_cast<std::size_t>(i)];
    cells[ColLoadValue] = LoadValueText(b.LoadValue[static_cast<std::size_t>(i)]);
    cells[ColL1] = ExactText(L[0]);
    if (type == PointLoad) return;
    cells[ColL2] = ExactText(L[1]);
    if (type == TrapezoidLoad) {
        cells[ColL3] = ExactText(L[2]);
        cells[ColL4] = ExactText(L[3]);
    }
    cells[ColLoadHeight] = ExactText(b.LoadHeight[static_cast<std::size_t>(i)]);
}

// Returns a full row of BeamCsvColumnCount cells with the load columns still empty; WriteBeamCsv
// has PutLoad fill them for the first load.
std::vector<std::string> BeamCells(const BeamRecord& b, const BeamAuxRecord& aux, int number) {
    std::vector<std::string> c(BeamCsvColumnCount);
    c[ColNumber] = std::to_string(number);
    c[ColName] = b.MemberName;
    c[ColJis] = Caption(kJisCaptions, 2, aux.TableType);
    c[ColKind] = Caption(kKindCaptions, 6, b.SectionKind);
    c[ColSection] = DesignationOf(b);
    // Written for typed-in properties alone: for the other kinds the properties follow from the
    // section, and ReadSection refuses a row that gives both.
    if (b.SectionKind == KindDirect) {
        c[ColIo] = FormatGeneral(b.Ix);
        c[ColZo] = FormatGeneral(b.Zx);
        c[ColAso] = FormatGeneral(b.Asx);
        c[ColAo] = FormatGeneral(b.A);
    }
    c[ColGrade] = b.GradeName;
    c[ColSpan] = ExactText(b.Span);
    const BeamExtension& ext = aux.Extension;
    // An Lb left empty ("not given", it follows the span) stays empty, as the input area shows it.
    if (ext.LbGiven) c[ColLb] = ExactText(b.BucklingLength);
    c[ColSupport] = Caption(kSupportCaptions, 2, b.SupportType);
    // Tested before MomentPosMode, since a beam judged at its largest moment is also stored with
    // mode 1 and a position. Writing that number would turn it into a beam with a fixed place on
    // the next read.
    if (ext.MomentAtMax) c[ColMomentPos] = MomentAtMaxText;
    else if (b.MomentPosMode == 1) c[ColMomentPos] = ExactText(b.MomentPos);
    c[ColRatioIx] = ExactText(b.IxPercent);
    c[ColRatioZx] = ExactText(b.ZxPercent);
    c[ColRatioAsx] = ExactText(b.AsxPercent);
    c[ColNoCalc] = Flag(b.NoCalc);
    c[ColShortTerm] = Flag(b.ShortTerm);
    c[ColIgnoreSelfWeight] = Flag(b.IgnoreSelfWeight);
    c[ColOwnLimits] = Flag(b.OwnDeflLimits);
    c[ColDeflLong] = ExactText(b.DeflLimitLong);
    c[ColDeflShort] = ExactText(b.DeflLimitShort);
    c[ColSpanRatioLong] = std::to_string(b.SpanRatioLong);
    c[ColSpanRatioShort] = std::to_string(b.SpanRatioShort);
    c[ColFb2005] = Flag(ext.CheckOptions.Fb2005);
    c[ColThickPlateF] = Flag(ext.CheckOptions.ThickPlateF);
    c[ColSiCodeF] = Flag(ext.CheckOptions.SICodeF);
    // Without member conditions these cells stay empty, which ReadMember takes as the plain simple
    // beam. The fingerprint MemberBeam has no column; ReadBeam computes it again from the beam it
    // has read.
    if (ext.Member) {
        const MemberConditions& m = *ext.Member;
        // The enum value is the index, so the captions must keep the order of MemberEnds.
        c[ColEnds] = kEndsCaptions[static_cast<int>(m.Ends)];
        c[ColFixity] = FormatGeneral(m.Fixity);
        if (m.LongEndMoments) {
            c[ColLongML] = FormatGeneral((*m.LongEndMoments)[0]);
            c[ColLongMR] = FormatGeneral((*m.LongEndMoments)[1]);
        }
        if (m.SeismicEndMoments) {
            c[ColSeismicML] = FormatGeneral((*m.SeismicEndMoments)[0]);
            c[ColSeismicMR] = FormatGeneral((*m.SeismicEndMoments)[1]);
        }
        // One cell holds the whole list: braces at 2 and 4.5 give "2 4.5", which ReadMember splits
        // at the blanks.
        for (double x : m.Braces) c[ColBraces] += (c[ColBraces].empty() ? "" : " ") + FormatGeneral(x);
        c[ColBracingInVerdict] = Flag(m.BracingInVerdict);
    }
    return c;
}

// --- reading

std::string Trim(std::string_view s) {
    // Strips ASCII blanks and tabs; a full-width space stays part of the text and can make a
    // caption or heading fail to match.
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(" \t");
    return std::string(s.substr(first, last - first + 1));
}

// Line breaks of a message box text as blanks, for a one-line list.
std::string OneLine(std::string text) {
    std::string out;
    // A run of breaks gives one blank, and breaks at the start give none: "A\r\rB" becomes "A B".
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            while (i + 1 < text.size() && (text[i + 1] == '\r' || text[i + 1] == '\n')) ++i;
            if (!out.empty()) out += ' ';
            continue;
        }
        out += text[i];
    }
    return out;
}

// One fault in both languages. Fault and FaultAt copy the two texts into the record, and
// BeamCsvFaultText picks one when the fault is shown.
struct Reason {
    std::string ja, en;
};

// The English of the input check's codes.
std::string EnglishOfCode(int code) {
    // The codes for unreadable numbers are ranges with one code for each box, so they are matched
    // as ranges before the switch looks at single codes.
    if (code >= MsgNumberTextBeam || (code >= MsgNumberTextLoad && code < MsgNumberTextLoad + 36))
        return "not a plain number (use \".\" as the decimal point and no \",\" between digits)";
    switch (code) {
        case MsgLoadValue: return "the load value is missing";
        case MsgLoadLength: return "the loaded length is missing";
        case MsgLoadValueAndLength: return "the load value and the loaded length are missing";
        case MsgLoadBeyondSpan: return "the load reaches beyond the span";
        case MsgLoadHeight: return "the load height H is missing";
        case MsgSpanOverMaximum: return "the span exceeds the maximum of 50 m";
        case MsgMomentPosBeyondSpan: return "the moment position lies beyond the span";
        case MsgMomentPos: return "the moment position is not a valid distance";
        case MsgEffectiveRatio: return "an effective ratio must be a number above 0";
        case MsgDeflectionLimit: return "a deflection limit is not valid";
        case MsgSpan: return "the span is missing or not a number above 0";
        case MsgLbBeyondSpan: return "Lb exceeds the span";
        case MsgLb: return "Lb is not a number above 0";
        case MsgBuiltUpSize: return "a plate size of the built-up section is missing or not valid";
        case MsgSectionProperty: case MsgSectionPropertyBuiltUp:
            return "a section property is missing or not a number above 0";
        default: return "not valid";
    }
}

Reason OfCode(int code) { return {OneLine(InputMessageText(code)), EnglishOfCode(code)}; }

Reason NotANumber(const std::string& heading) {
    return {OneLine(NumberTextMessage(heading)), EnglishOfCode(MsgNumberTextBeam)};
}

// Which column the input check's code of a beam row points at; `first` picks
// the first failing one of a group.
int ColumnOfBeamCode(int code, const BeamDraft& t, int kind) {
    // The distance from the start of the range is the box number. Within a group, boxes and
    // columns must run in the same order, because the offset is carried over: one past BoxRatioIx
    // lands one past ColRatioIx. What is left after the tests belongs to the deflection limits.
    if (code >= MsgNumberTextBeam && code < MsgNumberTextBeam + static_cast<int>(BeamNumberBoxCount)) {
        const int box = code - MsgNumberTextBeam;
        if (box == BoxSpan) return ColSpan;
        if (box == BoxLb) return ColLb;
        if (box == BoxMomentPos) return ColMomentPos;
        if (box >= BoxRatioIx && box <= BoxRatioAsx) return ColRatioIx + (box - BoxRatioIx);
        if (box >= BoxIo && box <= BoxAo) return ColIo + (box - BoxIo);
        if (box >= BoxBuiltUpH && box <= BoxBuiltUpR) return ColSection;
        return ColDeflLong + (box - BoxDeflLong);
    }
    switch (code) {
        case MsgSpan: case MsgSpanOverMaximum: return ColSpan;
        case MsgLb: case MsgLbBeyondSpan: return ColLb;
        case MsgMomentPos: case MsgMomentPosBeyondSpan: return ColMomentPos;
        case MsgEffectiveRatio:
            // The code does not say which ratio failed, so the three are tested again from the
            // left and the first bad one is named. Should none fail here, the fault still goes to
            // the first column of the group.
            for (int i = 0; i < 3; ++i) {
                const float v = RatioValue(t.Ratios[static_cast<std::size_t>(i)]);
                if (IsBlankText(t.Ratios[static_cast<std::size_t>(i)]) || !(v > 0) || !std::isfinite(v))
                    return ColRatioIx + i;
            }
            return ColRatioIx;
        case MsgDeflectionLimit:
            for (int i = 0; i < 4; ++i) {
                const float v = LimitValue(t.Limits[static_cast<std::size_t>(i)]);
                // The first two limits are deflections and may be 0. The last two are span ratios,
                // which must still be at least 1 once rounded: 0.6 rounds to 1 and passes, 0.4
                // rounds to 0 and fails.
                const bool ok = std::isfinite(v) && (i < 2 ? v >= 0 : v > 0 && std::nearbyint(v) >= 1);
                if (!ok) return ColDeflLong + i;
            }
            return ColDeflLong;
        case MsgSectionProperty:
            // Only typed-in properties have cells of their own. For the other kinds the properties
            // were derived from the section, so the section cell is the one to correct.
            if (kind == KindDirect) {
                for (int i = 0; i < 4; ++i) {
                    const float v = PropertyValue(t.Properties[static_cast<std::size_t>(i)]);
                    if (!(v > 0) || !std::isfinite(v)) return ColIo + i;
                }
                return ColIo;
            }
            return ColSection;
        default: return ColSection;
    }
}

// The column of a load box of `type` (the box order of the load entry fields).
int ColumnOfLoadBox(int type, int box) {
    // Box 0 is the load value, the height box has its own column, and the boxes between are the
    // lengths. For a trapezoid, boxes 1 to 4 give L1 to L4 and box 5 gives H; for a uniform load,
    // box 3 is already H.
    if (box == 0) return ColLoadValue;
    if (box == LoadHeightBox(type)) return ColLoadHeight;
    return ColL1 + (box - 1);
}

int ColumnOfLoadCode(int code, int type) {
    // Each load type takes six codes of the range, so the remainder by 6 is the box. Offset 8 is
    // box 2, which is L2 for a uniform load.
    if (code >= MsgNumberTextLoad && code < MsgNumberTextLoad + 36) return ColumnOfLoadBox(type, (code - MsgNumberTextLoad) % 6);
    switch (code) {
        case MsgLoadValue: case MsgLoadValueAndLength: return ColLoadValue;
        case MsgLoadLength: return ColL2;
        case MsgLoadHeight: return ColLoadHeight;
        default: return ColL1;  // beyond the span: where the load starts
    }
}

// The ranges rely on the order of the column constants. The brace list is left out because its
// cell holds several numbers, which ReadMember tests one by one, and No. is tested by ReadBeam.
bool IsNumberColumn(int c) {
    return (c >= ColIo && c <= ColAo) || c == ColSpan || c == ColLb || c == ColMomentPos ||
           (c >= ColRatioIx && c <= ColRatioAsx) || (c >= ColDeflLong && c <= ColSpanRatioShort) ||
           (c >= ColLoadValue && c <= ColLoadHeight) || (c >= ColFixity && c <= ColSeismicMR);
}

bool IsLoadColumn(int c) { return c >= ColLoadType && c <= ColLoadHeight; }

// Finds a caption (or, for load types, its number "4" or "4:等分布荷重").
int CaptionIndex(const char* const* captions, int count, const std::string& text, bool numbered) {
    // The match is exact. With `numbered`, the file counts from 1 and the result from 0, so "4"
    // gives index 3. The result is -1 when nothing matches.
    for (int i = 0; i < count; ++i) {
        if (text == captions[i]) return i;
        if (numbered && (text == std::to_string(i + 1) || text == std::to_string(i + 1) + ":" + captions[i])) return i;
    }
    return -1;
}

// Reads one file into the BeamCsvRead it was given. ReadHeadings fills index_ and headed_, and the
// row methods after it depend on them. The headed columns are appended and never cleared, so each
// file needs a new Reader. It keeps references, so the context and the result must outlive it.
class Reader {
public:
    Reader(const BeamCsvContext& context, BeamCsvRead& out) : context_(context), out_(out) {}

    // Bad quoting or headings end the read at once, because cells could not be assigned to
    // columns. Later faults are gathered over the whole file, so that one attempt shows the faults
    // of several beams.
    void Read(std::string_view bytes) {
        const std::string text = DecodeCsvBytes(bytes, out_.encoding);
        CsvRows split = SplitCsvRows(text);
        if (split.faultLine) {
            // Column -1 ties the fault to the line alone. The column map is not filled yet at this
            // point, so a real column would give a wrong position.
            Fault(split.faultLine, -1, {"ダブルクォート (\") が閉じられていません。", "a double quote is never closed"});
            return;
        }
        std::vector<CsvRow>& rows = split.rows;
        if (rows.empty()) {
            Fault(1, -1, {"見出しの行がありません。", "the heading row is missing"});
            return;
        }
        if (!ReadHeadings(rows[0])) return;

        // Beams: a row with a number starts one, rows without a number under it add loads.
        struct Group {
            // The pointers refer to elements of `rows`, which must not grow or shrink while the
            // groups are in use.
            const CsvRow* beam = nullptr;
            std::vector<const CsvRow*> loadRows;
        };
        std::vector<Group> groups;
        for (std::size_t r = 1; r < rows.size(); ++r) {
            const CsvRow& row = rows[r];
            if (IsBlankRow(row)) continue;
            // The row is left out of the grouping. If it was a beam row, its load rows fall to the
            // beam before it, but the recorded fault discards the beams in the end.
            if (!CheckUnheaded(row)) continue;
            if (!Cell(row, ColNumber).empty()) {
                groups.push_back({&row, {}});
                continue;
            }
            if (groups.empty()) {
                Fault(row.line, ColNumber,
                      {"最初の梁の行 (No. のある行) より前に荷重の行があります。", "a load row comes before the first beam row (a row with No.)"});
                continue;
            }
            groups.back().loadRows.push_back(&row);
        }
        for (std::size_t k = 0; k < groups.size(); ++k) {
            const Group& g = groups[k];
            // Reported once, at the first beam over the limit, and the beams after it are not
            // examined.
            if (k >= static_cast<std::size_t>(MaxBeams)) {
                Fault(g.beam->line, ColNumber,
                      {"梁は " + std::to_string(MaxBeams) + " 本までです。", "a project holds at most " + std::to_string(MaxBeams) + " beams"});
                break;
            }
            ImportedBeam beam;
            if (ReadBeam(*g.beam, g.loadRows, beam)) out_.beams.push_back(std::move(beam));
        }
        // Keeps the rule callers can build on: when there are faults there are no beams, so a
        // faulty file never adds part of its content.
        if (!out_.faults.empty()) out_.beams.clear();
    }

private:
    const BeamCsvContext& context_;
    BeamCsvRead& out_;
    std::array<int, BeamCsvColumnCount> index_{};  // the file's column of each of ours, -1 when absent
    std::vector<int> headed_;                      // the file's columns that have a heading

    // Takes one of our column constants, not a position in the file. A column the file lacks has
    // index -1, so its fault gets position 0, which BeamCsvFaultText leaves out; the heading still
    // tells which column is meant.
    void Fault(int line, int column, const Reason& reason) {
        BeamCsvFault f;
        f.line = line;
        if (column >= 0 && column < BeamCsvColumnCount) {
            f.column = index_[static_cast<std::size_t>(column)] + 1;
            f.heading = BeamCsvHeading(column, out_.inputUnit);
        }
        f.reason = reason.ja;
        f.reasonEn = reason.en;
        out_.faults.push_back(std::move(f));
    }

    // For faults at a place that has no column constant, such as an unknown heading. The position
    // counts from 0, and -1 means no column.
    void FaultAt(int line, int fileColumn, const std::string& heading, const Reason& reason) {
        BeamCsvFault f;
        f.line = line;
        f.column = fileColumn + 1;
        f.heading = heading;
        f.reason = reason.ja;
        f.reasonEn = reason.en;
        out_.faults.push_back(std::move(f));
    }

    bool ReadHeadings(const CsvRow& row) {
        // Position 0 is a real column, so absence needs a value of its own; Cell and Fault test
        // for it.
        index_.fill(-1);
        bool unitFound = false;
        for (std::size_t i = 0; i < row.cells.size(); ++i) {
            const std::string heading = Trim(row.cells[i]);
            if (heading.empty()) continue;
            int found = -1;
            for (int c = 0; c < BeamCsvColumnCount && found < 0; ++c) {
                // Both units are tried because some headings differ by unit. A heading without a
                // unit matches on both turns with the same result.
                for (int16_t unit : {int16_t{ConventionalUnits}, int16_t{SiUnits}}) {
                    if (heading != BeamCsvHeading(c, unit)) continue;
                    found = c;
                    // Only the headings with a force in them name a unit.
                    if (c == ColLoadValue || (c >= ColLongML && c <= ColSeismicMR)) {
                        // A file with load values in N and end moments in t·m ends here. The unit
                        // is still overwritten below, but the fault makes the whole read fail.
                        if (unitFound && out_.inputUnit != unit)
                            FaultAt(row.line, static_cast<int>(i), heading,
                                    {"見出しの単位がほかの見出しの単位と違います。", "the heading's unit differs from the other headings'"});
                        out_.inputUnit = unit;
                        unitFound = true;
                    }
                }
            }
            if (found < 0) {
                FaultAt(row.line, static_cast<int>(i), heading, {"この見出しは使えません。", "unknown heading"});
                continue;
            }
            // The first of two equal headings keeps the column. Taking either one silently could
            // drop values.
            if (index_[static_cast<std::size_t>(found)] >= 0) {
                FaultAt(row.line, static_cast<int>(i), heading, {"見出しが重複しています。", "the heading appears twice"});
                continue;
            }
            index_[static_cast<std::size_t>(found)] = static_cast<int>(i);
            headed_.push_back(static_cast<int>(i));
        }
        // No. is required because its cell alone separates beam rows from load rows.
        if (index_[ColNumber] < 0)
            FaultAt(row.line, -1, "", {"見出し「No.」の列がありません。", "the heading \"No.\" is missing"});
        // A heading with a force in it settles the unit, whether it is the load value or an end
        // moment. Without one the numbers could mean either system.
        if (!unitFound)
            FaultAt(row.line, -1, "",
                    {"見出し「" + BeamCsvHeading(ColLoadValue, ConventionalUnits) + "」または「" +
                         BeamCsvHeading(ColLoadValue, SiUnits) + "」の列がありません (入力単位を表します)。",
                     "the heading of the load value, which names the input unit, is missing"});
        // Other columns may be absent. Their cells then read as empty, which brings in a default
        // or a fault, depending on the column.
        return out_.faults.empty();
    }

    // An absent column and a row that ends early both read as an empty cell, so callers need not
    // tell the cases apart.
    std::string Cell(const CsvRow& row, int column) const {
        const int i = index_[static_cast<std::size_t>(column)];
        if (i < 0 || static_cast<std::size_t>(i) >= row.cells.size()) return {};
        return Trim(row.cells[static_cast<std::size_t>(i)]);
    }

    static bool IsBlankRow(const CsvRow& row) {
        // A row with no cells at all counts as blank too.
        return std::all_of(row.cells.begin(), row.cells.end(), [](const std::string& c) { return Trim(c).empty(); });
    }

    // A value under no heading would be lost.
    bool CheckUnheaded(const CsvRow& row) {
        // The first such cell is enough to reject the row, so a row gets at most one fault here.
        for (std::size_t i = 0; i < row.cells.size(); ++i) {
            if (Trim(row.cells[i]).empty()) continue;
            if (std::find(headed_.begin(), headed_.end(), static_cast<int>(i)) != headed_.end()) continue;
            FaultAt(row.line, static_cast<int>(i), "", {"見出しのない列に値があります。", "a value in a column without heading"});
            return false;
        }
        return true;
    }

    // Every cell of a number column holds one plain number or nothing.
    bool NumbersPlain(const CsvRow& row, bool loadsOnly) {
        for (int c = 0; c < BeamCsvColumnCount; ++c) {
            // ReadLoad sets `loadsOnly` to look at the load columns alone; ReadBeam tests the
            // whole row of the beam. An empty cell passes, and whether a value is required is
            // decided later.
            if (!IsNumberColumn(c) || (loadsOnly && !IsLoadColumn(c))) continue;
            // The one word allowed in a number column; ReadBeam handles it as its own moment mode.
            if (c == ColMomentPos && Cell(row, c) == MomentAtMaxText) continue;
            if (!IsPlainNumberText(Cell(row, c))) {
                Fault(row.line, c, NotANumber(BeamCsvHeading(c, out_.inputUnit)));
                return false;
            }
        }
        return true;
    }

    // An `emptyValue` of 0 or more is the answer for an empty cell, while -1 makes the cell
    // required. On failure `value` is left at -1, so callers must stop at a false return.
    bool Choice(const CsvRow& row, int column, const char* const* captions, int count, bool numbered,
                int emptyValue, int& value) {
        const std::string text = Cell(row, column);
        if (text.empty() && emptyValue >= 0) {
            value = emptyValue;
            return true;
        }
        value = CaptionIndex(captions, count, text, numbered);
        if (value >= 0) return true;
        std::string list, listEn;
        for (int i = 0; i < count; ++i) list += std::string(i ? "、" : "") + captions[i];
        Fault(row.line, column,
              {text.empty() ? "入力してください (" + list + ")。" : "「" + text + "」は選べません (" + list + ")。",
               text.empty() ? "the cell is empty" : "\"" + text + "\" is not one of the choices"});
        return false;
    }

    bool FlagOf(const CsvRow& row, int column, bool& value) {
        const std::string text = Cell(row, column);
        if (text.empty() || text == "0" || text == "1") {
            value = text == "1";
            return true;
        }
        Fault(row.line, column, {"1 (する) か 0 または空欄 (しない) を入力してください。", "use 1 (on), 0 or an empty cell (off)"});
        return false;
    }

    // Puts the cells into a BeamDraft as texts, has CheckDraft judge it, converts it with
    // BeamFromDraft and then adds the loads. The form of each cell is tested first, since the
    // later steps take numbers from these texts. `out` is assigned at the very end, so a false
    // return leaves it untouched and has recorded at least one fault.
    bool ReadBeam(const CsvRow& row, const std::vector<const CsvRow*>& loadRows, ImportedBeam& out) {
        // The number marks the row as a beam and is not kept. Beams come out in file order, and
        // repeated numbers are not rejected.
        if (!IsPlainNumberText(Cell(row, ColNumber)) || !(LeadingNumber(Cell(row, ColNumber)) > 0)) {
            Fault(row.line, ColNumber, {"No. は 1 以上の数値です。", "No. must be a number of 1 or more"});
            return false;
        }
        if (!NumbersPlain(row, false)) return false;

        BeamDraft in;
        BeamDraft& t = in;
        // The converted name is the one that is tested, counted and stored, so the steps have to
        // stay in this order.
        const std::string name = ToCp932Forms(Cell(row, ColName));
        if (!StorableInCp932(name)) {
            Fault(row.line, ColName, {std::string(NotStorableNote), "a character the project file cannot store"});
            return false;
        }
        if (CharacterCount(name) > MemberNameLength) {
            Fault(row.line, ColName, {"部材名は 18 文字までです。", "the member name is longer than 18 characters"});
            return false;
        }
        t.MemberName = name;
        t.Span = Cell(row, ColSpan);
        t.Lb = Cell(row, ColLb);

        int jis = 1, kind = 0, support = 0;
        // An empty JIS cell means index 1, G3192-2000, and an empty support cell a simple beam.
        // The kind has no default, because ReadSection needs it to interpret the section cell.
        if (!Choice(row, ColJis, kJisCaptions, 2, false, 1, jis)) return false;
        if (!Choice(row, ColKind, kKindCaptions, 6, false, -1, kind)) return false;
        if (!Choice(row, ColSupport, kSupportCaptions, 2, false, 0, support)) return false;
        in.TableType = jis;
        in.SectionKind = kind;
        in.SupportType = t.SupportType = support;
        if (!ReadSection(row, kind, jis, in)) return false;

        const std::string grade = Cell(row, ColGrade);
        const auto& names = context_.grades.Names;
        // The name must match the table exactly, and its position there becomes the GradeIndex of
        // the draft.
        const auto g = std::find(names.begin(), names.end(), grade);
        if (g == names.end()) {
            Fault(row.line, ColGrade,
                  {grade.empty() ? std::string("鋼種を入力してください。") : "鋼種「" + grade + "」は鋼種の表にありません。",
                   grade.empty() ? std::string("the steel grade is missing") : "the steel grade is not in the grade table"});
            return false;
        }
        in.Grade = grade;
        in.GradeIndex = static_cast<int>(g - names.begin());

        t.MomentPos = Cell(row, ColMomentPos);
        const bool atMax = t.MomentPos == MomentAtMaxText;
        // The word is removed so that the draft holds no position text that would be read as a
        // number; the mode set below carries the meaning.
        if (atMax) t.MomentPos.clear();
        else if (!IsPlainNumberText(t.MomentPos)) {
            Fault(row.line, ColMomentPos, NotANumber(BeamCsvHeading(ColMomentPos, out_.inputUnit)));
            return false;
        }
        // The three cases are the word for the largest moment, an empty cell for mid-span (0), and
        // a number for a given place (1).
        in.MomentPosMode = t.MomentPosMode = atMax ? MomentAtLargest : t.MomentPos.empty() ? 0 : 1;

        const DefaultsRecord& d = context_.defaults;
        const auto orDefault = [&](int column, const std::string& fallback) {
            const std::string text = Cell(row, column);
            return text.empty() ? fallback : text;
        };
        // A default replaces an empty cell only. It is turned into text so that it goes through
        // the same checks as a value from the file.
        t.Ratios = {orDefault(ColRatioIx, std::to_string(d.IxPercentDefault)),
                   orDefault(ColRatioZx, std::to_string(d.ZxPercentDefault)),
                   orDefault(ColRatioAsx, std::to_string(d.AsxPercentDefault))};
        t.Limits = {orDefault(ColDeflLong, ExactText(d.SimpleDeflLong)), orDefault(ColDeflShort, ExactText(d.SimpleDeflShort)),
                    orDefault(ColSpanRatioLong, std::to_string(d.SimpleRatioLong)),
                    orDefault(ColSpanRatioShort, std::to_string(d.SimpleRatioShort))};
        bool flags[4];
        // Works because the four flag columns follow one another from ColNoCalc in the order in
        // which they are assigned below.
        for (int i = 0; i < 4; ++i) {
            if (!FlagOf(row, ColNoCalc + i, flags[i])) return false;
        }
        in.NoCalc = flags[0];
        in.ShortTerm = flags[1];
        in.IgnoreSelfWeight = flags[2];
        t.OwnLimits = flags[3];
        BeamExtension ext;
        // Keeps "left empty" apart from a typed value, so that Lb goes on following the span and
        // is written back as an empty cell.
        ext.LbGiven = !t.Lb.empty();
        ext.MomentAtMax = atMax;
        if (!FlagOf(row, ColFb2005, ext.CheckOptions.Fb2005) || !FlagOf(row, ColThickPlateF, ext.CheckOptions.ThickPlateF) ||
            !FlagOf(row, ColSiCodeF, ext.CheckOptions.SICodeF))
            return false;
        if (!ReadMember(row, ext.Member)) return false;

        // The check of typing the row into the input area.
        const DraftFault typed = CheckDraft(t);
        const int code = typed.code;
        // Only a fault that stops storing rejects the beam; other results of the check pass.
        if (typed.StopsStore()) {
            Fault(row.line, ColumnOfBeamCode(code, t, kind), OfCode(code));
            return false;
        }

        // The loads: the beam row's own, then one a row.
        std::vector<const CsvRow*> rows;
        // The beam row may carry the first load itself. If its load columns are empty and no load
        // rows follow, the beam has no loads, which is allowed.
        if (HasLoad(row)) rows.push_back(&row);
        bool ok = true;
        for (const CsvRow* r : loadRows) {
            // Covers the columns between No. and the load type, so a new beam column must be
            // placed in that range to be guarded. One fault is recorded for each load row, and the
            // remaining load rows are still examined.
            for (int c = ColName; c < ColLoadType; ++c) {
                if (Cell(*r, c).empty()) continue;
                Fault(r->line, c, {"荷重の行では梁の欄を空けてください (梁は No. のある行に書きます)。",
                                   "a load row leaves the beam's columns empty"});
                ok = false;
                break;
            }
            if (ok) rows.push_back(r);
        }
        if (!ok) return false;
        if (rows.size() > static_cast<std::size_t>(MaxLoads)) {
            // Element MaxLoads is the first load too many, the 21st, so the fault points at its
            // line.
            Fault(rows[static_cast<std::size_t>(MaxLoads)]->line, ColLoadType, {OneLine(LoadLimitMessage(MaxLoads)), "a beam holds at most 20 loads"});
            return false;
        }

        BeamRecord b;
        std::string fault;
        // Starts from an empty BeamRecord, so nothing from a beam read earlier can carry over.
        if (!BeamFromDraft(BeamRecord{}, in, context_.grades, out_.inputUnit, b, fault)) {
            Fault(row.line, ColSection, {OneLine(fault), "the built-up section is not valid"});
            return false;
        }
        b.LoadCount = static_cast<int16_t>(rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            // A failed load does not end the loop, so each bad load row of the beam is reported.
            if (!ReadLoad(*rows[i], t, b, static_cast<int>(i))) ok = false;
        }
        if (!ok) return false;
        if (ext.Member) {
            // Has to follow the loads, because the conditions are judged against the finished
            // beam. Only the first fault is reported, and a field without a column of its own is
            // shown at the end conditions.
            const std::vector<MemberNote> faults = MemberConditionFaults(b, *ext.Member);
            if (!faults.empty()) {
                const MemberNote& f = faults.front();
                const int column = f.field == "Fixity" ? ColFixity : f.field == "LongEndMoments" ? ColLongML
                                 : f.field == "SeismicEndMoments" ? ColSeismicML : f.field == "Braces" ? ColBraces : ColEnds;
                Fault(row.line, column, {f.japanese, f.english});
                return false;
            }
            // The fingerprint covers the loads as well as the name, span and support. Taken before
            // the loads were in, it would not match the stored beam, and the conditions would
            // count as belonging to another one.
            ext.MemberBeam = BeamFingerprint(b);
        }
        // The place of the largest moment of the loads read, as storing typed input finds it.
        if (ext.MomentAtMax && b.SupportType == SimpleSupport)
            b.MomentPos = LargestMomentPos(b, SetUnitFactors(out_.inputUnit, out_.inputUnit));
        // Everything has passed by now. The auxiliary record starts empty and receives the table
        // edition and the extension.
        out.line = row.line;
        out.beam = b;
        out.aux = BeamAuxRecord{};
        out.aux.TableType = jis;
        out.aux.Extension = ext;
        return true;
    }

    // The member conditions: none while 端部条件 and every column after it are empty.
    bool ReadMember(const CsvRow& row, std::optional<MemberConditions>& out) {
        bool any = false;
        // Any text counts as filled, even a 0 for the bracing flag, so such a row needs its end
        // conditions as well.
        for (int c = ColFixity; c <= ColBracingInVerdict; ++c) any |= !Cell(row, c).empty();
        if (Cell(row, ColEnds).empty()) {
            if (!any) return true;
            Fault(row.line, ColEnds, {"部材条件の欄を使うときは端部条件を入力してください。",
                                      "member conditions need their ends (端部条件)"});
            return false;
        }
        int ends = 0;
        if (!Choice(row, ColEnds, kEndsCaptions, 4, false, -1, ends)) return false;
        MemberConditions m;
        m.Ends = static_cast<MemberEnds>(ends);
        // An empty cell leaves the fixity at its default of 1.0.
        if (!Cell(row, ColFixity).empty()) m.Fixity = LeadingNumber(Cell(row, ColFixity));
        // Each constant is the column of the left end, and the right end must be the column after
        // it. With both cells empty the moments stay unset, so the computed ones apply. One cell
        // alone is refused, because a typed pair replaces both ends.
        for (int pair : {ColLongML, ColSeismicML}) {
            const std::string left = Cell(row, pair), right = Cell(row, pair + 1);
            if (left.empty() && right.empty()) continue;
            if (left.empty() || right.empty()) {
                Fault(row.line, left.empty() ? pair : pair + 1,
                      {"端部モーメントは左右とも入力してください。", "end moments are given for both ends"});
                return false;
            }
            const std::array<double, 2> moments{LeadingNumber(left), LeadingNumber(right)};
            (pair == ColLongML ? m.LongEndMoments : m.SeismicEndMoments) = moments;
        }
        std::string braces = Cell(row, ColBraces);
        // Semicolons are accepted as separators too, so "2;4.5" and "2 4.5" give the same braces.
        for (char& ch : braces) {
            if (ch == ';') ch = ' ';
        }
        std::size_t at = 0;
        // Skips any run of separators before the next number, so doubled or trailing ones create
        // no empty entry.
        while ((at = braces.find_first_not_of(" \t", at)) != std::string::npos) {
            const std::size_t end = braces.find_first_of(" \t", at);
            const std::string x = braces.substr(at, end == std::string::npos ? std::string::npos : end - at);
            if (!IsPlainNumberText(x)) {
                Fault(row.line, ColBraces, NotANumber(BeamCsvHeading(ColBraces, out_.inputUnit)));
                return false;
            }
            m.Braces.push_back(LeadingNumber(x));
            // After the last number `end` is npos. The next search from there finds nothing, and
            // the loop ends.
            at = end;
        }
        if (!FlagOf(row, ColBracingInVerdict, m.BracingInVerdict)) return false;
        // Assigned on success only; on the other ways out the beam's conditions stay unset.
        out = m;
        return true;
    }

    bool HasLoad(const CsvRow& row) const {
        // A value without a load type also counts, so an incomplete load reaches ReadLoad and is
        // reported instead of being skipped.
        for (int c = ColLoadType; c <= ColLoadHeight; ++c) {
            if (!Cell(row, c).empty()) return true;
        }
        return false;
    }

    // Fills the section part of the draft in one of three ways: a lookup in the table of the kind
    // and JIS edition, the split of a BH text, or the four typed properties. The first two run on
    // to the end, where the property texts are taken from the computed section; the third returns
    // early, as it has nothing to compute.
    bool ReadSection(const CsvRow& row, int kind, int jis, BeamDraft& in) {
        BeamDraft& t = in;
        const std::string designation = Cell(row, ColSection);
        // Values typed here would be replaced by the computed ones below, so they are refused
        // instead of being lost.
        if (kind != KindDirect) {
            for (int c = ColIo; c <= ColAo; ++c) {
                if (Cell(row, c).empty()) continue;
                Fault(row.line, c, {"断面性能の欄は断面種別が「断面性能」の梁だけに使います。",
                                    "section properties are given only with the kind 断面性能"});
                return false;
            }
        }
        BeamRecord placed;
        if (kind <= KindConstantOuter) {
            const auto& list = context_.tables[static_cast<std::size_t>(jis)][static_cast<std::size_t>(kind)];
            // List entries may be padded with blanks, so they are trimmed for the comparison. The
            // entry itself goes on as the table has it.
            const auto e = std::find_if(list.begin(), list.end(), [&](const std::string& entry) { return Trim(entry) == designation; });
            if (e == list.end()) {
                Fault(row.line, ColSection,
                      {designation.empty() ? std::string("断面を入力してください。")
                                           : "断面「" + designation + "」は " + kKindCaptions[kind] + " (" + kJisCaptions[jis] +
                                                 ") の断面表にありません。",
                       designation.empty() ? std::string("the section is missing")
                                           : "the section is not in the table of its kind and JIS edition"});
                return false;
            }
            const SectionEntry entry = RolledEntry(kind, static_cast<int>(e - list.begin()), *e);
            in.Designation = entry.listText;
            in.DesignationIndex = entry.listIndex;
            // `placed` is a scratch record, used only to obtain the properties of the section.
            PutSection(placed, entry);
        } else if (kind == KindBuiltUp) {
            std::array<std::string, 5> sizes;
            if (!SplitBuiltUp(designation, sizes)) {
                Fault(row.line, ColSection, {"ＢＨ の断面は BH-HxBxtwxtfxr の形で入力してください (例 BH-600x250x12x22x0)。",
                                             "a built-up section is written BH-HxBxtwxtfxr"});
                return false;
            }
            for (const std::string& s : sizes) {
                if (IsPlainNumberText(s)) continue;
                Fault(row.line, ColSection, NotANumber(BeamCsvHeading(ColSection, out_.inputUnit)));
                return false;
            }
            // The order H, B, tw, tf, r is that of the text, not that of the fields in BeamRecord,
            // where B comes first.
            t.Plates = sizes;
            SectionEntry entry;
            entry.kind = KindBuiltUp;
            entry.listIndex = in.DesignationIndex = 0;
            entry.designation = BuiltUpDesignation(sizes);
            PutSection(placed, entry);
        } else {
            if (!designation.empty()) {
                Fault(row.line, ColSection, {"断面種別が「断面性能」の梁の断面は空欄にします。",
                                             "a beam of the kind 断面性能 leaves the section empty"});
                return false;
            }
            // The texts go in as they stand: NumbersPlain has already tested their form, and
            // CheckDraft judges their values later in ReadBeam.
            t.Properties = {Cell(row, ColIo), Cell(row, ColZo), Cell(row, ColAso), Cell(row, ColAo)};
            return true;
        }
        // The property boxes show what the section block computed for the section.
        t.Properties = {SectionModulusText(placed.Ix), SectionModulusText(placed.Zx), FormatFixed(placed.Asx, 2),
                    FormatFixed(placed.A, 2)};
        return true;
    }

    static bool SplitBuiltUp(const std::string& designation, std::array<std::string, 5>& sizes) {
        // Accepts the prefix followed by exactly five non-empty pieces. Whether the pieces are
        // numbers is left to the caller.
        if (designation.rfind("BH-", 0) != 0) return false;
        std::size_t at = 3;
        for (int i = 0; i < 5; ++i) {
            const std::size_t x = designation.find_first_of("xX", at);
            // The first four sizes must be followed by a separator and the fifth must not.
            // BH-600x250x12x22 fails at its fourth piece, and a sixth size makes the fifth fail.
            if ((i < 4) != (x != std::string::npos)) return false;
            sizes[static_cast<std::size_t>(i)] = Trim(designation.substr(at, i < 4 ? x - at : std::string::npos));
            if (sizes[static_cast<std::size_t>(i)].empty()) return false;
            at = x + 1;
        }
        return true;
    }

    // The draft comes by value: it brings the beam's span for the checks, and the boxes of this
    // load do not reach the next one. `i` counts from 0 and must lie below MaxLoads, which
    // ReadBeam has made sure of.
    bool ReadLoad(const CsvRow& row, BeamDraft t, BeamRecord& b, int i) {
        if (!NumbersPlain(row, true)) return false;
        int typeIndex = -1;
        if (!Choice(row, ColLoadType, kLoadCaptions, 6, true, -1, typeIndex)) return false;
        const int type = typeIndex + 1;
        t.LoadType = type;
        t.LoadBoxes = {};
        const int boxes = LoadBoxCount(type);
        // Records which columns the type reads, so that the loop below can reject a value the type
        // would ignore.
        std::array<bool, BeamCsvColumnCount> used{};
        for (int k = 0; k < boxes; ++k) {
            const int column = ColumnOfLoadBox(type, k);
            used[static_cast<std::size_t>(column)] = true;
            t.LoadBoxes[static_cast<std::size_t>(k)] = Cell(row, column);
        }
        for (int c = ColLoadValue; c <= ColLoadHeight; ++c) {
            if (used[static_cast<std::size_t>(c)] || Cell(row, c).empty()) continue;
            Fault(row.line, c, {"この荷重種別 (" + std::string(kLoadCaptions[typeIndex]) + ") では使わない欄です。",
                                "the load type does not use this column"});
            return false;
        }
        // The same check as for the beam row, now with the load type and its boxes set, so it
        // judges the load as well.
        int code = CheckDraft(t).code;
        if (code == InputOk && type == PointLoad) {
            // A point load's distance against the span, as the load list is checked before storing.
            const float span = SpanValue(t.Span);
            const LoadLineValues load = LoadFromBoxes(type, t.LoadBoxes);
            if (CheckLoadExtents(span, {ComposeLoadLine(load)}) != 0) code = MsgLoadBeyondSpan;
        }
        if (code != InputOk) {
            Fault(row.line, ColumnOfLoadCode(code, type), OfCode(code));
            return false;
        }
        const LoadLineValues typed = LoadFromBoxes(type, t.LoadBoxes);
        // Tested before anything is stored: a load whose list line does not read back as the same
        // values is refused.
        if (!LoadLineReadsBack(typed)) {
            Fault(row.line, ColLoadValue, {OneLine(LoadLineTooWideMessage()), "a number is too wide for the load list"});
            return false;
        }
        const auto box = [&](int k) { return LoadBoxValue(t.LoadBoxes[static_cast<std::size_t>(k)]); };
        const auto n = static_cast<std::size_t>(i);
        b.LoadType[n] = static_cast<int16_t>(type);
        // From kg or N to t or kN: 1500 is stored as 1.5. LoadValueText tests its text against
        // this same division, so a change here needs one there.
        b.LoadValue[n] = static_cast<float>(typed.value / 1000.0);
        // The box numbers follow the type: lengths start at box 1, and the height is the last box,
        // 5 for a trapezoid and 3 for the other distributed loads. Unused lengths are set to 0.
        if (type == PointLoad) {
            b.LoadLengths[n] = {box(1), 0, 0, 0};
            b.LoadHeight[n] = 0;
        } else if (type == TrapezoidLoad) {
            b.LoadLengths[n] = {box(1), box(2), box(3), box(4)};
            b.LoadHeight[n] = box(5);
        } else {
            b.LoadLengths[n] = {box(1), box(2), 0, 0};
            b.LoadHeight[n] = box(3);
        }
        return true;
    }
};

}  // namespace

std::string BeamCsvUnitName(int16_t inputUnit) { return inputUnit == SiUnits ? "N" : "kg"; }

// Serves writing and reading alike, since ReadHeadings compares with these texts, so a changed
// wording makes existing files unreadable. The empty entries are the columns whose text depends on
// the unit and is composed below. A column out of range gives an empty text.
std::string BeamCsvHeading(int column, int16_t inputUnit) {
    static const char* const headings[BeamCsvColumnCount] = {
        "No.", "部材名", "JIS", "断面種別", "断面", "Io(cm4)", "Zo(cm3)", "Aso(cm2)", "Ao(cm2)", "鋼種",
        "ｽﾊﾟﾝ長(m)", "Lb(m)", "梁ﾀｲﾌﾟ", "M算定位置(m)", "有効率Ix(%)", "有効率Zx(%)", "有効率Asx(%)",
        "計算しない", "短期荷重", "自重無視", "判定値使用", "長期δ(cm)", "短期δ(cm)", "長期L/n", "短期L/n",
        "横座屈2005", "板厚F低減", "SI告示F", "端部条件", "固定度(0～1)", "", "", "", "", "横補剛位置(m)",
        "補剛を判定に含む", "荷重種別", "", "L1(m)", "L2(m)", "L3(m)", "L4(m)", "H(m)"};
    if (column == ColLoadValue) {
        const std::string u = BeamCsvUnitName(inputUnit);
        return "荷重値(" + u + "･" + u + "/m2)";
    }
    // The end moments are in t·m or kN·m although the load values are in kg or N, so no factor of
    // 1000 applies to them on reading.
    if (column >= ColLongML && column <= ColSeismicMR) {
        static const char* const names[4] = {"長期端部M左", "長期端部M右", "地震時端部M左", "地震時端部M右"};
        return std::string(names[column - ColLongML]) + (inputUnit == SiUnits ? "(kN･m)" : "(t･m)");
    }
    return column >= 0 && column < BeamCsvColumnCount ? headings[column] : "";
}

// `inputUnit` only chooses the headings and no value is converted, so it has to be the unit the
// project's values are held in.
std::string WriteBeamCsv(const Project& project, int16_t inputUnit, CsvEncoding encoding) {
    std::vector<std::string> headings;
    for (int c = 0; c < BeamCsvColumnCount; ++c) headings.push_back(BeamCsvHeading(c, inputUnit));
    std::string text = CsvLine(headings);
    // A count outside 0 to MaxBeams would make Project::Beam throw, so it is limited first; the
    // load count is limited in the same way below.
    const int count = std::clamp<int>(project.Settings.BeamCount, 0, MaxBeams);
    for (int n = 1; n <= count; ++n) {
        const BeamRecord& b = project.Beam(n);
        std::vector<std::string> cells = BeamCells(b, project.AuxOf(n), n);
        const int loads = std::clamp<int>(b.LoadCount, 0, MaxLoads);
        for (int i = 0; i < loads; ++i) {
            // From the second load on, the beam's cells are cleared. The empty No. is what
            // attaches the row to the beam above it when the file is read.
            if (i > 0) cells.assign(BeamCsvColumnCount, std::string());
            PutLoad(cells, b, i);
            text += CsvLine(cells);
        }
        // The loop above wrote nothing for a beam without loads, so its single row is written
        // here.
        if (loads == 0) text += CsvLine(cells);
    }
    if (encoding == CsvEncoding::Cp932) return Utf8ToCp932(text);
    // The byte order mark lets spreadsheet programs recognise the text as UTF-8.
    return "\xEF\xBB\xBF" + text;
}

// Success is shown by an empty fault list, not by the presence of beams: a file with headings
// alone gives neither.
BeamCsvRead ReadBeamCsv(std::string_view bytes, const BeamCsvContext& context) {
    BeamCsvRead out;
    Reader(context, out).Read(bytes);
    return out;
}

std::string BeamCsvUnitMessage(int16_t tableUnit, int16_t projectUnit) {
    auto unit = [](int16_t u) { return u == SiUnits ? std::string("ＳＩ (N)") : std::string("従来 (kg)"); };
    return "CSVファイルの荷重の単位は " + unit(tableUnit) + " で、このデータの入力単位 " + unit(projectUnit) +
           " と違います。\r\r入力単位を合わせてから読み込んでください。";
}

std::string BeamCsvFaultsMessage(const std::vector<BeamCsvFault>& faults, std::size_t shown) {
    std::string text = "CSVファイルに誤りがあるため、梁は追加しませんでした。\r";
    // Lists the first `shown` faults and then the number left over: 12 faults with 10 shown end
    // with a count of 2.
    for (std::size_t i = 0; i < faults.size() && i < shown; ++i) text += "\r" + BeamCsvFaultText(faults[i], false);
    if (faults.size() > shown) text += "\r\rほか " + std::to_string(faults.size() - shown) + " 件";
    return text;
}

std::string BeamCsvAppendQuestion(int inFile, int added, int current) {
    std::string text = "CSVファイルの梁 " + std::to_string(inFile) + " 本";
    // Added when not all beams fit. With 45 beams present and 10 in the file, the caller passes 5
    // as `added`, and the text says 5 of the 10.
    if (added < inFile) text += "のうち " + std::to_string(added) + " 本 (最大 " + std::to_string(MaxBeams) + " 本まで)";
    return text + "を、現在の " + std::to_string(current) + " 本の後に追加します。\r\rよろしいですか。";
}

// Column 0 means no position is known, and it is left out. The heading appears as the file spells
// it in both languages, so that it can be found there; only the position and the reason are
// translated.
std::string BeamCsvFaultText(const BeamCsvFault& f, bool english) {
    std::string where;
    if (english) {
        where.append("line ").append(std::to_string(f.line));
        if (f.column > 0) where.append(", column ").append(std::to_string(f.column));
    } else {
        where.append(std::to_string(f.line)).append("行目");
        if (f.column > 0) where.append(" ").append(std::to_string(f.column)).append("列");
    }
    if (!f.heading.empty()) where.append(" (").append(f.heading).append(")");
    return where.append(": ").append(english ? f.reasonEn : f.reason);
}

}  // namespace zolk
