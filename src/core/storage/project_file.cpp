/*
 * Reads and writes the binary project layout: header, settings, all beam slots, then all auxiliary
 * slots, whose reserved texts also carry the beam and project extensions. Reading runs through a
 * Parser that keeps the first fault and turns later steps into no-ops; the result reaches the
 * caller only if no fault remains. Writing builds the whole file in memory, keeping the first
 * fault in a string, and hands the bytes over only when there is none. The read and write helpers
 * must list the same fields in the same order, since the layout has no field names.
 */
#include "storage/project_file.h"

#include <optional>

#include <array>
#include <memory>

#include "common/cp932.h"
#include "model/version.h"
#include "storage/beam_extension_text.h"
#include "storage/binary_io.h"
#include "storage/project_extension_text.h"
#include "storage/file_io.h"

namespace zolk {
namespace {

std::string SlotLabel(const char* kind, int slot) {
    return std::string(kind) + " slot " + std::to_string(slot);
}

// "beam 3 (G1)", the beam as people know it.
std::string BeamLabel(int n, const std::string& memberName) {
    std::string label = "beam " + std::to_string(n);
    if (!memberName.empty()) label += " (" + memberName + ")";
    return label;
}

// The name of a place in the file for a message, put together only when a
// message needs it: "<kind> slot <slot> <text>", "<text> <index>" or the text.
struct Place {
    // Both constructors are implicit so that calls can pass a plain literal or a braced list. Only
    // the pointers are kept, so the texts must outlive the Place.
    Place(const char* whole) : text(whole) {}
    Place(const char* kind_, int slot_, const char* text_, int index_ = 0)
        : text(text_), kind(kind_), slot(slot_), index(index_) {}
    std::string Str() const {
        // {"beam", 3, "MemberName"} gives "beam slot 3 MemberName", and {nullptr, 0, "LoadCount of
        // beam", 7} gives "LoadCount of beam 7". An index of 0 is left out.
        std::string s = kind ? std::string(kind) + " slot " + std::to_string(slot) + " " + text : std::string(text);
        if (index > 0) s += " " + std::to_string(index);
        return s;
    }
    const char* text;
    const char* kind = nullptr;
    int slot = 0;
    int index = 0;
};

// Walks the layout and keeps the first fault with the place it happened.
class Parser {
public:
    Parser(std::string_view bytes, const std::string& name) : r_(bytes), name_(name) {}

    // Reads a block of fixed fields; `where` names the block for the message.
    template <typename F>
    bool Block(const Place& where, F&& read) {
        // Once a fault is kept, `read` is not called at all, so callers can issue a series of
        // reads without testing each one and the message still names the first place that failed.
        if (!fault_.empty()) return false;
        read(r_);
        // One test after the whole run covers all its fields. Some may already hold values from a
        // cut file, which does no harm because the project being filled is dropped on a fault.
        if (r_.Ok()) return true;
        kind_ = FileFault::Damaged;
        fault_ = "damaged project file: it ends at byte " + std::to_string(r_.Size()) +
                 ", inside " + where.Str() + " (a project file is at least " +
                 std::to_string(MinProjectFileBytes) + " bytes)";
        return false;
    }

    // `decode` false: the text is read past, and `out` left as it is.
    bool Text(const Place& where, std::string& out, bool decode = true) {
        if (!fault_.empty()) return false;
        std::string value;
        if (decode ? r_.Text(value) : r_.SkipText()) {
            if (decode) out = std::move(value);
            return true;
        }
        kind_ = FileFault::Damaged;
        // A length larger than the bytes left is told apart from a file that ends within the
        // length itself, where there is no claimed size to report.
        if (r_.OverrunTextLength() > 0)
            fault_ = "damaged project file: the text " + where.Str() + " claims " +
                     std::to_string(r_.OverrunTextLength()) + " bytes, more than the " +
                     std::to_string(r_.Size() - r_.Position()) +
                     " bytes left in the file";
        else
            fault_ = "damaged project file: it ends at byte " + std::to_string(r_.Size()) +
                     ", inside the length of the text " + where.Str();
        return false;
    }

    // A reserved text of an auxiliary slot. Unless `decodeAll`, only an
    // extension text is decoded (the check needs it); the others are read past.
    bool AuxText(const Place& where, std::string& out, bool decodeAll) {
        if (decodeAll) return Text(where, out);
        if (!fault_.empty()) return false;
        std::string_view bytes;
        if (!r_.TextBytes(bytes)) {
            // Read it again the ordinary way for the message.
            return Text(where, out, false);
        }
        // The project tag is plain ASCII, so it can be tested on the undecoded bytes. Extension
        // texts must be decoded even here, because the steps that take them out of the slots work
        // on `out`.
        if (IsBeamExtensionText(bytes) || IsProjectExtensionText(bytes)) out = Cp932ToUtf8(bytes);
        return true;
    }

    void ProjectExtension(const ProjectExtensionPlace& place, const std::string& english, const std::string& japanese) {
        if (!fault_.empty()) return;
        kind_ = FileFault::Damaged;
        fault_ = "damaged project file: auxiliary slot " + std::to_string(place.slot) + " reserved text " +
                 std::to_string(place.text) + ": " + english;
        detail_ = japanese;
    }

    void Extension(int n, const std::string& memberName, const BeamExtensionError& e) {
        if (!fault_.empty()) return;
        kind_ = FileFault::Damaged;
        fault_ = "damaged project file: " + BeamLabel(n, memberName) + ": " + e.english;
        // As the beam commands name a beam.
        detail_ = "[ " + memberName + " ] (Data No." + std::to_string(n) + ") の" + e.japanese;
    }

    // Both ends are allowed. A fault here counts as damage, since by then the header has shown the
    // file to be a project.
    bool Range(const Place& what, int value, int low, int high) {
        if (!fault_.empty()) return false;
        if (value >= low && value <= high) return true;
        kind_ = FileFault::Damaged;
        fault_ = "damaged project file: " + what.Str() + " is " + std::to_string(value) + " (" +
                 std::to_string(low) + " to " + std::to_string(high) + " allowed)";
        return false;
    }

    // Used for faults in the header, where the file is taken to be of another kind rather than a
    // damaged project.
    void Foreign(const std::string& why) {
        if (!fault_.empty()) return;
        kind_ = FileFault::NotProjectFile;
        fault_ = "not a ZOLK-Tav project file (" + why + ")";
    }

    bool Ok() const { return fault_.empty(); }
    FileResult Result() const {
        if (fault_.empty()) return FileResult::Ok();
        FileResult r = FileResult::Fail(kind_, FileOperation::Read, name_, name_ + ": " + fault_);
        // Only the extension faults set a Japanese detail; for other faults it stays empty.
        r.detail = detail_;
        return r;
    }
    ByteReader& Reader() { return r_; }

private:
    ByteReader r_;
    // A reference, not a copy: the name given to the constructor must live as long as the Parser.
    const std::string& name_;
    // Empty means that nothing has failed so far; this is the state every step tests before it
    // works.
    std::string fault_;
    std::string detail_;
    FileFault kind_ = FileFault::None;
};

void ReadRunA(ByteReader& r, BeamRecord& b) {
    // The list order is the order in the file, not necessarily that of the record. WriteRunA must
    // follow it exactly, or values would land in the wrong fields without any error.
    for (float* f : {&b.B, &b.H, &b.tw, &b.tf, &b.r, &b.Span, &b.BucklingLength,
                     &b.Allowables.Ft, &b.Allowables.Fb, &b.Allowables.Fs, &b.Material.E,
                     &b.Material.G, &b.Material.Poisson, &b.Material.Density, &b.F})
        r.Float(*f);
}

void ReadRunB(ByteReader& r, BeamRecord& b) {
    for (double* d : {&b.Ix, &b.Zx, &b.A, &b.Asx, &b.iy, &b.SectionConstant, &b.SelfWeight})
        r.Double(*d);
    r.Float(b.DeflLimitLong);
    r.Float(b.DeflLimitShort);
    r.Int32(b.SpanRatioLong);
    r.Int32(b.SpanRatioShort);
    r.Float(b.IxPercent);
    r.Float(b.ZxPercent);
    r.Float(b.AsxPercent);
    // These flags are 16-bit in the file and are stored unchecked; of the values in this run, only
    // LoadCount is tested later, by the caller.
    for (int16_t* s : {&b.NoCalc, &b.ShortTerm, &b.IgnoreSelfWeight, &b.OwnDeflLimits,
                       &b.SectionKind, &b.SizeIndex, &b.SupportType, &b.MomentPosMode})
        r.Int16(*s);
    r.Float(b.MomentPos);
    r.Int16(b.LoadCount);
    for (int16_t& t : b.LoadType) r.Int16(t);
}

void ReadRunC(ByteReader& r, BeamRecord& b) {
    // The file holds all load values first, then the lengths row by row, then all heights, and not
    // one load after another.
    for (float& v : b.LoadValue) r.Float(v);
    for (auto& lengths : b.LoadLengths)
        for (float& l : lengths) r.Float(l);
    for (float& h : b.LoadHeight) r.Float(h);
}

void WriteRunA(ByteWriter& w, const BeamRecord& b) {
    // The counterpart of ReadRunA, field for field. A field moved, added or resized here needs the
    // same change there and in BeamSlotBytes.
    for (float f : {b.B, b.H, b.tw, b.tf, b.r, b.Span, b.BucklingLength, b.Allowables.Ft,
                    b.Allowables.Fb, b.Allowables.Fs, b.Material.E, b.Material.G,
                    b.Material.Poisson, b.Material.Density, b.F})
        w.Float(f);
}

void WriteRunB(ByteWriter& w, const BeamRecord& b) {
    for (double d : {b.Ix, b.Zx, b.A, b.Asx, b.iy, b.SectionConstant, b.SelfWeight}) w.Double(d);
    w.Float(b.DeflLimitLong);
    w.Float(b.DeflLimitShort);
    w.Int32(b.SpanRatioLong);
    w.Int32(b.SpanRatioShort);
    w.Float(b.IxPercent);
    w.Float(b.ZxPercent);
    w.Float(b.AsxPercent);
    for (int16_t s : {b.NoCalc, b.ShortTerm, b.IgnoreSelfWeight, b.OwnDeflLimits, b.SectionKind,
                      b.SizeIndex, b.SupportType, b.MomentPosMode})
        w.Int16(s);
    w.Float(b.MomentPos);
    w.Int16(b.LoadCount);
    for (int16_t t : b.LoadType) w.Int16(t);
}

void WriteRunC(ByteWriter& w, const BeamRecord& b) {
    for (float v : b.LoadValue) w.Float(v);
    for (const auto& lengths : b.LoadLengths)
        for (float l : lengths) w.Float(l);
    for (float h : b.LoadHeight) w.Float(h);
}

// Encodes and appends a text; the first fault is kept in `fault`.
void PutText(ByteWriter& w, const std::string& utf8, const std::string& where, std::string& fault) {
    std::string bytes;
    // A failed text adds nothing, not even a length, so the buffer no longer follows the layout.
    // That is acceptable only because the fault kept here stops the buffer from being handed out.
    if (!Utf8ToCp932(utf8, bytes)) {
        if (fault.empty())
            fault = "the text " + where + " holds characters that the Japanese code page (CP932) cannot store";
        return;
    }
    // The limit applies to the encoded CP932 bytes, not to the UTF-8 length, which can differ.
    if (bytes.size() > MaxTextBytes) {
        if (fault.empty())
            fault = "the text " + where + " is " + std::to_string(bytes.size()) +
                    " bytes long; a project file holds at most " + std::to_string(MaxTextBytes);
        return;
    }
    w.Text(bytes);
}

// The writer's counterpart of Parser::Range, with the same limits in its calls, so that a project
// the reader would refuse for them is not saved.
bool CheckRange(const std::string& what, int value, int low, int high, std::string& fault) {
    if (value >= low && value <= high) return true;
    if (fault.empty())
        fault = what + " is " + std::to_string(value) + " (" + std::to_string(low) + " to " +
                std::to_string(high) + " allowed)";
    return false;
}

}  // namespace

FileResult ParseProject(std::string_view bytes, const std::string& name, Project& out, ProjectTexts texts) {
    auto project = std::make_unique<Project>();  // about 60 KB: keep it off the stack
    Parser p(bytes, name);
    if (bytes.empty()) {
        p.Foreign("the file is empty");
        return p.Result();
    }

    ProjectHeader& h = project->Header;
    // This is the parser's own reader, so reading the header directly also moves the position from
    // which the later blocks continue.
    ByteReader& r = p.Reader();
    if (!r.Text(h.VersionText) || !r.Text(h.ProductText)) {
        p.Foreign("the file is too short for its header");
        return p.Result();
    }
    if (h.ProductText != ProductTextValue) {
        p.Foreign("its product text is not \"" + std::string(ProductTextValue) + "\"");
        return p.Result();
    }

    ProjectSettings& s = project->Settings;
    // The results of these calls can be ignored, because a fault makes the following ones do
    // nothing and the loops below test p.Ok().
    p.Block("the project settings", [&](ByteReader& rr) {
        rr.Int16(s.BeamCount);
        rr.Int16(s.UnitMode);
    });
    p.Range("BeamCount", s.BeamCount, 0, MaxBeams);
    p.Range("UnitMode", s.UnitMode, 0, 3);
    p.Text("ReportHeading", s.ReportHeading);
    p.Block("the project settings", [&](ByteReader& rr) {
        rr.Int16(s.PageNumbering);
        rr.Int16(s.FirstPageNumber);
    });

    // Every slot is stored whatever BeamCount says, so the loop runs to MaxBeams; stopping at the
    // count would leave the reader in the middle of the beam slots.
    for (int n = 1; n <= MaxBeams && p.Ok(); ++n) {
        BeamRecord& b = project->Beam(n);
        p.Text({"beam", n, "MemberName"}, b.MemberName);
        p.Text({"beam", n, "SectionName"}, b.SectionName);
        p.Text({"beam", n, "SizeText"}, b.SizeText);
        p.Block({"beam", n, "(B to F)"}, [&](ByteReader& rr) { ReadRunA(rr, b); });
        p.Text({"beam", n, "GradeName"}, b.GradeName);
        p.Block({"beam", n, "(Ix to LoadType)"}, [&](ByteReader& rr) { ReadRunB(rr, b); });
        p.Block({"beam", n, "(LoadValue to LoadHeight)"}, [&](ByteReader& rr) { ReadRunC(rr, b); });
        // A slot above BeamCount carries no meaning and keeps whatever it holds.
        if (n <= s.BeamCount) p.Range({nullptr, 0, "LoadCount of beam", n}, b.LoadCount, 0, MaxLoads);
    }
    // The beam slots have all been read by now, which the steps below need: they name the beam in
    // messages and compare the member conditions with it.
    for (int n = 1; n <= MaxBeams && p.Ok(); ++n) {
        BeamAuxRecord& a = project->AuxOf(n);
        p.Block({"auxiliary", n, "(TableType and reserved bytes)"}, [&](ByteReader& rr) {
            rr.Int32(a.TableType);
            rr.Bytes(a.Reserved.data(), a.Reserved.size());
        });
        // No test of p.Ok() is needed in this loop, as AuxText returns at once after a fault.
        for (std::size_t k = 0; k < a.ReservedTexts.size(); ++k)
            p.AuxText({"auxiliary", n, "reserved text", static_cast<int>(k + 1)}, a.ReservedTexts[k],
                      texts == ProjectTexts::All);
        BeamExtensionError error;
        // Runs after all reserved texts of the slot are in, since the extension is taken from
        // them.
        if (p.Ok() && !TakeBeamExtension(a, n <= s.BeamCount, error))
            p.Extension(n, project->Beam(n).MemberName, error);
        if (p.Ok() && n <= s.BeamCount) SetAsideForeignMember(a, project->Beam(n));
    }
    // Waits until every auxiliary slot is loaded, because the search starts at the highest slot
    // and on success clears copies in all of them.
    if (p.Ok()) {
        std::string english, japanese;
        ProjectExtensionPlace place;
        if (!TakeProjectExtension(*project, english, japanese, place)) p.ProjectExtension(place, english, japanese);
    }
    if (!p.Ok()) return p.Result();
    // The only assignment to `out`, reached only without a fault, which is what leaves the
    // caller's project untouched on failure.
    out = std::move(*project);
    return FileResult::Ok();
}

FileResult SerializeProject(const Project& project, std::string& bytes) {
    std::string fault;
    const ProjectSettings& s = project.Settings;
    CheckRange("BeamCount", s.BeamCount, 0, MaxBeams, fault);
    CheckRange("UnitMode", s.UnitMode, 0, 3, fault);
    // The second bound is needed because a BeamCount above MaxBeams has only been noted as a
    // fault, and the function goes on.
    for (int n = 1; n <= s.BeamCount && n <= MaxBeams; ++n)
        CheckRange("LoadCount of beam " + std::to_string(n), project.Beam(n).LoadCount, 0, MaxLoads, fault);

    ByteWriter w;
    // The smallest layout plus some room for texts, to avoid repeated growth; longer texts still
    // fit, as the buffer can grow.
    w.Data().reserve(MinProjectFileBytes + 4096);
    PutText(w, project.Header.VersionText, "VersionText", fault);
    PutText(w, project.Header.ProductText, "ProductText", fault);
    w.Int16(s.BeamCount);
    w.Int16(s.UnitMode);
    PutText(w, s.ReportHeading, "ReportHeading", fault);
    w.Int16(s.PageNumbering);
    w.Int16(s.FirstPageNumber);
    for (int n = 1; n <= MaxBeams; ++n) {
        const BeamRecord& b = project.Beam(n);
        std::string slot = SlotLabel("beam", n);
        PutText(w, b.MemberName, slot + " MemberName", fault);
        PutText(w, b.SectionName, slot + " SectionName", fault);
        PutText(w, b.SizeText, slot + " SizeText", fault);
        WriteRunA(w, b);
        PutText(w, b.GradeName, slot + " GradeName", fault);
        WriteRunB(w, b);
        WriteRunC(w, b);
    }
    for (int n = 1; n <= MaxBeams; ++n) {
        const BeamAuxRecord& stored = project.AuxOf(n);
        // Member conditions go with the fingerprint of the beam they are stored with.
        std::optional<BeamAuxRecord> stamped;
        // The project is const, so the fingerprint goes into a copy. Taking it at the moment of
        // writing ties the conditions to the beam as saved, including edits made since loading.
        // Slots above BeamCount keep what they hold.
        if (stored.Extension.Member && n <= s.BeamCount) {
            stamped = stored;
            stamped->Extension.MemberBeam = BeamFingerprint(project.Beam(n));
        }
        const BeamAuxRecord& a = stamped ? *stamped : stored;
        w.Int32(a.TableType);
        w.Bytes(std::string_view(reinterpret_cast<const char*>(a.Reserved.data()), a.Reserved.size()));
        std::array<std::string, TextCountPerAux> texts;
        std::string why;
        // The call stands before fault.empty() so that it runs and fills `texts` for each slot
        // even after an earlier fault.
        if (!ReservedTextsWithExtension(a, n <= s.BeamCount, texts, why) && fault.empty())
            fault = BeamLabel(n, project.Beam(n).MemberName) + ": " + why;
        // The project's own text: only the settings say what it holds.
        for (std::string& t : texts)
            if (IsProjectExtensionText(t)) t.clear();
        // The order matters: the beam extension has already taken its texts and old project texts
        // have been cleared, so a text found empty here is really free. Only the last slot
        // receives the project text.
        if (n == MaxBeams && !PlaceProjectExtension(s, texts, why) && fault.empty()) fault = why;
        for (std::size_t k = 0; k < texts.size(); ++k)
            PutText(w, texts[k], SlotLabel("auxiliary", n) + " reserved text " + std::to_string(k + 1), fault);
    }
    // `bytes` has not been touched up to here, so a refused project leaves the caller's buffer as
    // it was.
    if (!fault.empty()) return FileResult::Fail(FileFault::CannotStore, FileOperation::Save, "", fault);
    bytes = std::move(w.Data());
    return FileResult::Ok();
}

FileResult ReadProjectFile(const std::string& path, Project& out, ProjectTexts texts) {
    std::string bytes, message;
    ReadStatus status = ReadWholeFile(path, MaxProjectFileBytes, bytes, message);
    // The size limit is the longest possible layout, so a larger file is reported as foreign
    // rather than as a read error.
    if (status == ReadStatus::TooLarge)
        return FileResult::Fail(FileFault::NotProjectFile, FileOperation::Read, path,
                                path + ": not a ZOLK-Tav project file (larger than the " +
                                    std::to_string(MaxProjectFileBytes) + " bytes a project can take)");
    if (status != ReadStatus::Ok) return ReadFailure(status, path, message);
    return ParseProject(bytes, path, out, texts);
}

FileResult ReadProjectHeader(const std::string& path, ProjectHeader& out) {
    std::string bytes, message;
    // Enough for the header's two texts at their greatest length, each with its two-byte length in
    // front. A shorter file is still judged by whether both texts can be read.
    const ReadStatus status = ReadFilePrefix(path, 2 * (2 + MaxTextBytes), bytes, message);
    if (status != ReadStatus::Ok) return ReadFailure(status, path, message);
    ByteReader r(bytes);
    // Filled locally so that `out` changes only when both texts were read. The product text is not
    // compared here; that is left to the caller.
    ProjectHeader h;
    if (!r.Text(h.VersionText) || !r.Text(h.ProductText))
        return FileResult::Fail(FileFault::NotProjectFile, FileOperation::Read, path,
                                path + ": not a ZOLK-Tav project file (the file is too short for its header)");
    out = std::move(h);
    return FileResult::Ok();
}

FileResult WriteProjectFile(const std::string& path, Project& project) {
    // Both texts are set before serializing, so the file names the program version that saved it.
    // The caller's project keeps them even if saving then fails.
    project.Header.ProductText = ProductTextValue;
    project.Header.VersionText = VersionLabel();
    std::string bytes;
    FileResult r = SerializeProject(project, bytes);
    // Serializing knows no path, so its failure is wrapped again with the path while the fault
    // kind is kept. The old file has not been touched at this point.
    if (!r) return FileResult::Fail(r.fault, FileOperation::Save, path, path + ": cannot save: " + r.message);
    return WriteFileAtomically(path, bytes);
}

}  // namespace zolk
