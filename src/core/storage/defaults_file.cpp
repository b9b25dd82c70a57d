/*
 * Reads and writes the defaults file as one fixed sequence of binary fields and supplies the
 * built-in values. ReadDefaultsFile fills a local record and hands it over only when every field
 * was present and DefaultsRecordFault finds nothing; otherwise the caller gets the built-in
 * record, together with a failure unless the file was simply missing. WriteDefaultsFile puts out
 * the same fields in the same order, so a change of layout has to be made in both.
 */
#include "storage/defaults_file.h"

#include "common/cp932.h"
#include "storage/defaults_check.h"
#include "storage/binary_io.h"
#include "storage/file_io.h"

namespace zolk {
namespace {

constexpr const char* BuiltInReportHeading = "梁断面算定結果";
// 70 bytes of fields plus the heading; later bytes are left over from older writers.
constexpr std::size_t MaxDefaultsFileBytes = 70 + MaxTextBytes;

}  // namespace

// Takes 0 as "not set" and leaves other values alone, negative ones included. The unit mode is the
// exception, as it is overwritten each time, so calling this on a record with a chosen unit mode
// loses that choice.
void FillMissingDefaults(DefaultsRecord& d) {
    if (d.IxPercentDefault == 0) d.IxPercentDefault = 100;
    if (d.ZxPercentDefault == 0) d.ZxPercentDefault = 100;
    if (d.AsxPercentDefault == 0) d.AsxPercentDefault = 100;
    if (d.SimpleDeflLong == 0) d.SimpleDeflLong = 2;
    if (d.SimpleDeflShort == 0) d.SimpleDeflShort = 3;
    if (d.SimpleRatioLong == 0) d.SimpleRatioLong = 300;
    if (d.SimpleRatioShort == 0) d.SimpleRatioShort = 200;
    if (d.CantDeflLong == 0) d.CantDeflLong = 2.5f;
    if (d.CantDeflShort == 0) d.CantDeflShort = 3.5f;
    if (d.CantRatioLong == 0) d.CantRatioLong = 250;
    if (d.CantRatioShort == 0) d.CantRatioShort = 170;
    // New projects start in SI for input and output, whatever the record held.
    d.UnitModeDefault = 3;
    // The heading and page numbering travel together: all three are set only when
    // the page numbering was never chosen.
    if (d.PageNumberingDefault == 0) {
        d.PageNumberingDefault = 2;
        // A first page number of 0 is not treated as missing by itself, since 0 lies within the
        // permitted -9..99.
        d.FirstPageDefault = 1;
        d.ReportHeadingDefault = BuiltInReportHeading;
    }
    if (d.DefaultsMarker == 0) d.DefaultsMarker = 1;
}

DefaultsRecord BuiltInDefaults() {
    DefaultsRecord d;
    FillMissingDefaults(d);
    return d;
}

FileResult ReadDefaultsFile(const std::string& path, DefaultsRecord& out) {
    std::string bytes, message;
    ReadStatus status = ReadFilePrefix(path, MaxDefaultsFileBytes, bytes, message);
    if (status == ReadStatus::Missing) {
        // A missing file counts as success, so the caller cannot tell it from a file that was read
        // by the result alone.
        out = BuiltInDefaults();  // first start
        return FileResult::Ok();
    }
    if (status != ReadStatus::Ok) {
        out = BuiltInDefaults();
        return ReadFailure(status, path, message);
    }

    DefaultsRecord d = BuiltInDefaults();
    ByteReader r(bytes);
    const char* where = nullptr;
    // Keeps the name of the first field that could not be read. With 5 bytes, Reserved1 takes 2
    // and IxPercentDefault needs 4 of the remaining 3, so the fault becomes "it ends at byte 5,
    // inside IxPercentDefault".
    auto step = [&](const char* field, bool ok) {
        if (!ok && !where) where = field;
        return ok;
    };
    // The && chain stops at the first failure and runs in file order. Bytes after DefaultsMarker
    // are not looked at.
    step("Reserved1", r.Int16(d.Reserved1)) &&
        step("IxPercentDefault", r.Int32(d.IxPercentDefault)) &&
        step("ZxPercentDefault", r.Int32(d.ZxPercentDefault)) &&
        step("AsxPercentDefault", r.Int32(d.AsxPercentDefault)) &&
        step("Reserved2", r.Int16(d.Reserved2)) &&
        step("Reserved3", r.Bytes(d.Reserved3.data(), d.Reserved3.size())) &&
        step("SimpleDeflLong", r.Float(d.SimpleDeflLong)) &&
        step("SimpleDeflShort", r.Float(d.SimpleDeflShort)) &&
        step("SimpleRatioLong", r.Int32(d.SimpleRatioLong)) &&
        step("SimpleRatioShort", r.Int32(d.SimpleRatioShort)) &&
        step("CantDeflLong", r.Float(d.CantDeflLong)) &&
        step("CantDeflShort", r.Float(d.CantDeflShort)) &&
        step("CantRatioLong", r.Int32(d.CantRatioLong)) &&
        step("CantRatioShort", r.Int32(d.CantRatioShort)) &&
        step("UnitModeDefault", r.Int16(d.UnitModeDefault)) &&
        step("ReportHeadingDefault", r.Text(d.ReportHeadingDefault)) &&
        step("PageNumberingDefault", r.Int16(d.PageNumberingDefault)) &&
        step("FirstPageDefault", r.Int16(d.FirstPageDefault)) &&
        step("DefaultsMarker", r.Int16(d.DefaultsMarker));
    // Half a record or another file's bytes would give values nobody chose.
    std::string fault;
    FileFault kind = FileFault::Damaged;
    // Tested before `where`, because an empty file also fails, at Reserved1, and would get the
    // less clear message.
    if (bytes.empty()) {
        fault = "it is empty";
    } else if (where) {
        fault = "it ends at byte " + std::to_string(bytes.size()) + ", inside " + where;
    } else {
        // Only a complete record gets here. A stored 0 in a ratio or limit passes and is returned
        // as 0, because neither FillMissingDefaults nor ReplaceUnusableDefaults is applied to what
        // was read.
        fault = DefaultsRecordFault(d);
        kind = FileFault::NotProjectFile;
    }
    if (!fault.empty()) {
        out = BuiltInDefaults();
        return FileResult::Fail(kind, FileOperation::Read, path, path + ": not a defaults file (" + fault + ")");
    }
    out = std::move(d);
    return FileResult::Ok();
}

// Both heading checks come before any writing, so a heading that cannot be stored leaves the
// existing file untouched.
FileResult WriteDefaultsFile(const std::string& path, const DefaultsRecord& d) {
    std::string heading;
    if (!Utf8ToCp932(d.ReportHeadingDefault, heading))
        return FileResult::Fail(FileFault::CannotStore, FileOperation::Save, path,
                                path + ": cannot save: the report heading holds characters that the "
                                       "Japanese code page (CP932) cannot store");
    // Measured after the conversion, because the count in the file is of CP932 bytes.
    // ByteWriter::Text keeps only 16 bits of the length: 65536 bytes would be stored with a count
    // of 0, and the fields behind the heading would be misread.
    if (heading.size() > MaxTextBytes)
        return FileResult::Fail(FileFault::CannotStore, FileOperation::Save, path,
                                path + ": cannot save: the report heading is longer than " +
                                    std::to_string(MaxTextBytes) + " bytes");
    ByteWriter w;
    w.Int16(d.Reserved1);
    w.Int32(d.IxPercentDefault);
    w.Int32(d.ZxPercentDefault);
    w.Int32(d.AsxPercentDefault);
    w.Int16(d.Reserved2);
    // The reserved fields go back as the record holds them, so bytes taken from a file survive a
    // read and a save.
    w.Bytes(std::string_view(reinterpret_cast<const char*>(d.Reserved3.data()), d.Reserved3.size()));
    w.Float(d.SimpleDeflLong);
    w.Float(d.SimpleDeflShort);
    w.Int32(d.SimpleRatioLong);
    w.Int32(d.SimpleRatioShort);
    w.Float(d.CantDeflLong);
    w.Float(d.CantDeflShort);
    w.Int32(d.CantRatioLong);
    w.Int32(d.CantRatioShort);
    w.Int16(d.UnitModeDefault);
    w.Text(heading);
    w.Int16(d.PageNumberingDefault);
    w.Int16(d.FirstPageDefault);
    // Written as held, not forced to 1; ReadDefaultsFile refuses a record with another marker.
    w.Int16(d.DefaultsMarker);
    return WriteFileAtomically(path, w.Data());
}

}  // namespace zolk
