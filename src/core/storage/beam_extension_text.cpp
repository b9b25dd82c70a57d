/*
 * Converts a beam's extension to and from one tagged text kept among the beam's reserved texts.
 * The Fields table drives it: each row can write, read and reset one field, and encoding,
 * decoding, listing and single edits all go through its rows. TakeBeamExtension moves the text
 * into the record's Extension, and ReservedTextsWithExtension puts it back. Member conditions can
 * carry a fingerprint of their beam, so that SetAsideForeignMember retires them when the beam no
 * longer matches and SetAsideNote says why. Decoding and single edits work on a copy that is
 * handed over only on success.
 */
#include "storage/beam_extension_text.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <algorithm>
#include <optional>

#include "storage/extension_json.h"

namespace zolk {
namespace {

using extension_json::Entry;
using extension_json::JsonReader;
using extension_json::ReadBool;
using extension_json::Value;

// ---- writing and reading the values of fields -----------------------------

std::string BoolText(bool v) { return v ? "true" : "false"; }

// The members of an object, each exactly once, none other.
bool ReadObject(const Value& v, std::initializer_list<const char*> names, std::string& error) {
    if (v.kind != Value::Kind::Object) {
        error = "must be an object";
        return false;
    }
    // Unknown names are looked for before missing ones, so a misspelt field is reported by the
    // name that was written, not as the absence of the right one.
    for (const auto& [key, value] : v.members) {
        bool known = false;
        for (const char* n : names) known = known || key == n;
        if (!known) {
            error = "\"" + key + "\" is not one of its fields";
            return false;
        }
    }
    for (const char* n : names)
        if (!v.Member(n)) {
            error = std::string("\"") + n + "\" is missing";
            return false;
        }
    return true;
}

bool ReadMemberBool(const Value& object, const char* name, bool& out, std::string& error) {
    // Member is dereferenced without a test, so the caller must have passed the object through
    // ReadObject with this name in its list.
    if (ReadBool(*object.Member(name), out, error)) return true;
    error = std::string(name) + " " + error;
    return false;
}


// ---- member conditions --------------------------------------------------------

std::string NumberText(double v) {
    // A double in its shortest form needs at most 24 characters, so the result of to_chars is used
    // without looking at its error code.
    char buf[64];
    // Gives the shortest text that reads back as the same double, whatever the locale: 0.1 becomes
    // "0.1" and 2.0 becomes "2".
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

bool ReadNumber(const Value& v, double& out, std::string& error) {
    if (v.kind != Value::Kind::Number) {
        error = "must be a number";
        return false;
    }
    const auto r = std::from_chars(v.text.data(), v.text.data() + v.text.size(), out);
    // A number too large for a double, such as 1e999, is valid JSON but gives a range error here
    // and is refused.
    if (r.ec != std::errc() || !std::isfinite(out)) {
        error = "must be a finite number";
        return false;
    }
    return true;
}

// These names must stay the same as those ReadMember compares with, or a stored member could not
// be read back.
const char* EndsName(MemberEnds e) {
    switch (e) {
        case MemberEnds::FixedFixed: return "fixed-fixed";
        case MemberEnds::FixedPin: return "fixed-pin";
        case MemberEnds::PinFixed: return "pin-fixed";
        default: return "pin-pin";
    }
}

// An absent pair is written out as null, which ReadPair turns back into an absent one; this
// differs from a pair of zeros.
std::string PairText(const std::optional<std::array<double, 2>>& m) {
    if (!m) return "null";
    return "[" + NumberText((*m)[0]) + "," + NumberText((*m)[1]) + "]";
}

std::string FingerprintText(uint64_t f) {
    static const char* const hex = "0123456789abcdef";
    std::string out(16, '0');
    // Fills from the right, taking the lowest four bits each time. The leading zeros stay, so 0x1f
    // gives "000000000000001f", the fixed 16 digits ReadMember asks for.
    for (int i = 15; i >= 0; --i, f >>= 4) out[static_cast<std::size_t>(i)] = hex[f & 15];
    return out;
}

// The member's fields in their one order; with the beam's fingerprint in the file.
std::string MemberText(const MemberConditions& m, const uint64_t* beam) {
    // Unlike the fields of the extension, the member's own fields are written even at their
    // defaults. Braces at 2 and 4 m give "[2,4]", and no braces give "[]".
    std::string braces = "[";
    for (std::size_t i = 0; i < m.Braces.size(); ++i) braces += (i ? "," : "") + NumberText(m.Braces[i]);
    braces += "]";
    std::string out = std::string("{\"Ends\":\"") + EndsName(m.Ends) + "\",\"Fixity\":" + NumberText(m.Fixity) +
                      ",\"LongEndMoments\":" + PairText(m.LongEndMoments) +
                      ",\"SeismicEndMoments\":" + PairText(m.SeismicEndMoments) + ",\"Braces\":" + braces +
                      ",\"BracingInVerdict\":" + BoolText(m.BracingInVerdict);
    // Left out when the caller passes null, as BeamExtensionFields does for a listing.
    if (beam) out += ",\"Beam\":\"" + FingerprintText(*beam) + "\"";
    return out + "}";
}

bool ReadPair(const Value& v, const char* name, std::optional<std::array<double, 2>>& out, std::string& error) {
    // Null is a valid value that removes the pair, not an error.
    if (v.kind == Value::Kind::Null) {
        out.reset();
        return true;
    }
    if (v.kind != Value::Kind::Array || v.items.size() != 2) {
        error = std::string(name) + " must be null or two numbers [left, right]";
        return false;
    }
    // Collected apart from `out`, so that a bad second number does not leave half a pair behind.
    std::array<double, 2> m{};
    for (std::size_t i = 0; i < 2; ++i)
        if (!ReadNumber(v.items[i], m[i], error)) {
            error = std::string(name) + " " + error;
            return false;
        }
    out = m;
    return true;
}

// The member's values on their own (the beam's span and support are judged
// where the beam is known).
bool ReadMember(const Value& v, MemberConditions& out, uint64_t& beam, std::string& error) {
    // ReadObject is not used here because it demands that all fields be present; a member may
    // leave some out.
    if (v.kind != Value::Kind::Object) {
        error = "must be an object";
        return false;
    }
    static const char* const names[] = {"Ends", "Fixity", "LongEndMoments", "SeismicEndMoments",
                                        "Braces", "BracingInVerdict", "Beam"};
    for (const auto& [key, value] : v.members) {
        bool known = false;
        for (const char* n : names) known = known || key == n;
        if (!known) {
            error = "\"" + key + "\" is not one of its fields";
            return false;
        }
    }
    // Fields that are left out keep the defaults of MemberConditions. `out` is assigned at the
    // very end, so a refused member leaves it unchanged.
    MemberConditions m;
    if (const Value* e = v.Member("Ends")) {
        if (e->kind != Value::Kind::String) {
            error = "Ends must be \"pin-pin\", \"fixed-fixed\", \"fixed-pin\" or \"pin-fixed\"";
            return false;
        }
        if (e->text == "pin-pin") m.Ends = MemberEnds::PinPin;
        else if (e->text == "fixed-fixed") m.Ends = MemberEnds::FixedFixed;
        else if (e->text == "fixed-pin") m.Ends = MemberEnds::FixedPin;
        else if (e->text == "pin-fixed") m.Ends = MemberEnds::PinFixed;
        else {
            error = "Ends \"" + e->text + "\" is not an end condition (pin-pin, fixed-fixed, fixed-pin, pin-fixed)";
            return false;
        }
    }
    if (const Value* f = v.Member("Fixity")) {
        // Both ends of the range are allowed. The message from ReadNumber is replaced, so a wrong
        // type and a value such as 1.2 get the same text.
        if (!ReadNumber(*f, m.Fixity, error) || !(m.Fixity >= 0 && m.Fixity <= 1)) {
            error = "Fixity must be a number from 0 to 1";
            return false;
        }
    }
    if (const Value* p = v.Member("LongEndMoments"); p && !ReadPair(*p, "LongEndMoments", m.LongEndMoments, error))
        return false;
    if (const Value* p = v.Member("SeismicEndMoments");
        p && !ReadPair(*p, "SeismicEndMoments", m.SeismicEndMoments, error))
        return false;
    if (const Value* b = v.Member("Braces")) {
        if (b->kind != Value::Kind::Array) {
            error = "Braces must be an array of places (m)";
            return false;
        }
        for (const Value& item : b->items) {
            double x = 0;
            if (!ReadNumber(item, x, error)) {
                error = "Braces " + error;
                return false;
            }
            // The lower limit alone can be tested here; MemberBeamFault tests the upper one
            // against the span.
            if (!(x > 0)) {
                error = "Braces: " + NumberText(x) + " m is not inside the span";
                return false;
            }
            // Strictly ascending: 2, 4 passes, while 4, 2 and 2, 2 are both refused. The first
            // place has nothing before it to compare with.
            if (!m.Braces.empty() && !(x > m.Braces.back())) {
                error = "Braces must be in ascending order, each place once";
                return false;
            }
            m.Braces.push_back(x);
        }
    }
    if (const Value* b = v.Member("BracingInVerdict"); b && !ReadBool(*b, m.BracingInVerdict, error)) {
        error = "BracingInVerdict " + error;
        return false;
    }
    // Zero stands for a member stored without a fingerprint.
    beam = 0;
    if (const Value* f = v.Member("Beam")) {
        // The length is tested first, so from_chars is never given 16 characters of a shorter
        // text. Digits in either case are accepted.
        const auto r = f->kind == Value::Kind::String && f->text.size() == 16
                           ? std::from_chars(f->text.data(), f->text.data() + 16, beam, 16)
                           : std::from_chars_result{nullptr, std::errc::invalid_argument};
        // from_chars stops at the first character that is not a hexadecimal digit and still
        // reports success, so the end position is compared as well: 15 digits followed by "g" are
        // refused.
        if (r.ec != std::errc() || r.ptr != f->text.data() + 16) {
            error = "Beam must be the beam's fingerprint, 16 hexadecimal digits";
            return false;
        }
    }
    out = m;
    return true;
}

// A value as compact JSON with the members of objects by name: the one form a
// set-aside member keeps, whoever wrote it.
std::string CanonicalText(const Value& v) {
    // Strings and arrays keep their order of content; object members are sorted at every depth
    // through the recursion.
    switch (v.kind) {
        case Value::Kind::Null: return "null";
        case Value::Kind::Bool: return BoolText(v.flag);
        case Value::Kind::Number: {
            // Reading the number and writing it again removes differences of spelling: 1.50 and
            // 1.5 both become "1.5".
            double d = 0;
            std::from_chars(v.text.data(), v.text.data() + v.text.size(), d);
            return NumberText(d);
        }
        case Value::Kind::String: {
            std::string out = "\"";
            for (char c : v.text) {
                // Quotes and backslashes get their backslash back, since without it the text would
                // end early when it is read again.
                if (c == '"' || c == '\\') out += '\\';
                out += c;
            }
            return out + "\"";
        }
        case Value::Kind::Array: {
            std::string out = "[";
            for (std::size_t i = 0; i < v.items.size(); ++i) out += (i ? "," : "") + CanonicalText(v.items[i]);
            return out + "]";
        }
        case Value::Kind::Object: {
            // Pointers are sorted instead of entries, because the value is const and its members
            // may be large. For example {"b":1,"a":2} becomes {"a":2,"b":1}.
            std::vector<const Entry*> sorted;
            for (const auto& m : v.members) sorted.push_back(&m);
            std::sort(sorted.begin(), sorted.end(), [](auto* a, auto* b) { return a->first < b->first; });
            std::string out = "{";
            for (std::size_t i = 0; i < sorted.size(); ++i)
                out += (i ? ",\"" : "\"") + sorted[i]->first + "\":" + CanonicalText(sorted[i]->second);
            return out + "}";
        }
    }
    return "null";
}

// ---- the fields -------------------------------------------------------------

struct Field {
    // Serves as the key in the stored text and as the name SetBeamExtensionField looks for, so
    // changing it makes texts already stored unreadable.
    const char* name;
    // The value as JSON text, or empty when the field holds its default.
    std::string (*write)(const BeamExtension&);
    // Sets the field from a value that is not null.
    bool (*read)(const Value&, BeamExtension&, std::string& error);
    // Puts the field back to its default (for null).
    void (*reset)(BeamExtension&);
};

// The order of the rows is the order in which fields are written and listed. A field added to
// BeamExtension needs a row here, otherwise it is neither stored nor read. The resets take their
// value from a new BeamExtension, so the defaults are kept in one place; the writers of
// MomentAtMax and LbGiven do assume defaults of false and true.
const Field Fields[] = {
    {"MomentAtMax",
     [](const BeamExtension& e) { return e.MomentAtMax ? BoolText(true) : std::string(); },
     [](const Value& v, BeamExtension& e, std::string& error) { return ReadBool(v, e.MomentAtMax, error); },
     [](BeamExtension& e) { e.MomentAtMax = BeamExtension{}.MomentAtMax; }},
    {"LbGiven",
     [](const BeamExtension& e) { return e.LbGiven ? std::string() : BoolText(false); },
     [](const Value& v, BeamExtension& e, std::string& error) { return ReadBool(v, e.LbGiven, error); },
     [](BeamExtension& e) { e.LbGiven = BeamExtension{}.LbGiven; }},
    {"CheckOptions",
     [](const BeamExtension& e) {
         const BeamCheckOptions& o = e.CheckOptions;
         // With all options off nothing is written. As soon as one is on, the three go out
         // together, because the reader demands them all.
         if (o.AllOff()) return std::string();
         return std::string("{\"FbRule\":\"") + (o.Fb2005 ? "2005" : "classic") +
                "\",\"ThickPlateF\":" + BoolText(o.ThickPlateF) + ",\"SICodeF\":" + BoolText(o.SICodeF) + "}";
     },
     [](const Value& v, BeamExtension& e, std::string& error) {
         if (!ReadObject(v, {"FbRule", "ThickPlateF", "SICodeF"}, error)) return false;
         // Filled aside, so an error in a later option leaves the extension's options as they
         // were.
         BeamCheckOptions o;
         const Value& rule = *v.Member("FbRule");
         if (rule.kind != Value::Kind::String || (rule.text != "classic" && rule.text != "2005")) {
             error = "FbRule must be \"classic\" or \"2005\"";
             return false;
         }
         o.Fb2005 = rule.text == "2005";
         if (!ReadMemberBool(v, "ThickPlateF", o.ThickPlateF, error) ||
             !ReadMemberBool(v, "SICodeF", o.SICodeF, error))
             return false;
         e.CheckOptions = o;
         return true;
     },
     [](BeamExtension& e) { e.CheckOptions = BeamExtension{}.CheckOptions; }},
    {"Member",
     [](const BeamExtension& e) { return e.Member ? MemberText(*e.Member, &e.MemberBeam) : std::string(); },
     [](const Value& v, BeamExtension& e, std::string& error) {
         // The conditions and their fingerprint are set together after a successful read and reset
         // together below, so that a fingerprint never outlives its member.
         MemberConditions m;
         uint64_t beam = 0;
         if (!ReadMember(v, m, beam, error)) return false;
         e.Member = m;
         e.MemberBeam = beam;
         return true;
     },
     [](BeamExtension& e) {
         e.Member.reset();
         e.MemberBeam = 0;
     }},
    {"MemberSetAside",
     [](const BeamExtension& e) { return e.MemberSetAside; },
     [](const Value& v, BeamExtension& e, std::string& error) {
         if (v.kind != Value::Kind::Object) {
             error = "must be an object";
             return false;
         }
         // The content is not checked against the member's fields: whatever object was set aside
         // is kept, and SetAsideNote copes with one it cannot read.
         e.MemberSetAside = CanonicalText(v);
         return true;
     },
     [](BeamExtension& e) { e.MemberSetAside.clear(); }},
};

const Field* FindField(std::string_view name) {
    for (const Field& f : Fields)
        if (name == f.name) return &f;
    return nullptr;
}

bool SetField(const Field& f, const Value& v, BeamExtension& ext, std::string& error) {
    // Null is handled here for all fields, so the read functions never get it as the whole value.
    // A null inside an object, such as an end moment pair, still reaches them.
    if (v.kind == Value::Kind::Null) {
        f.reset(ext);
        return true;
    }
    return f.read(v, ext, error);
}

BeamExtensionError Damaged(const std::string& why) {
    // The detail in `why` goes into the English message; the Japanese one is fixed.
    return {BeamExtensionFault::Damaged, "its extension is damaged (" + why + ")",
            "拡張データが壊れています。"};
}

}  // namespace

// substr cuts at the end of a shorter text instead of failing, so an empty text or a part of the
// tag compares as unequal.
bool IsBeamExtensionText(std::string_view text) { return text.substr(0, BeamExtensionTag.size()) == BeamExtensionTag; }

std::string EncodeBeamExtension(const BeamExtension& ext) {
    std::string body;
    for (const Field& f : Fields) {
        const std::string value = f.write(ext);
        // Fields at their defaults are skipped, so an extension with nothing set encodes to an
        // empty text and takes up no reserved text.
        if (value.empty()) continue;
        // The first field written opens the object and later ones add a comma; the closing brace
        // is added in the return. With MomentAtMax alone the body is {"MomentAtMax":true}.
        body += body.empty() ? "{" : ",";
        body += std::string("\"") + f.name + "\":" + value;
    }
    if (body.empty()) return "";
    return std::string(BeamExtensionTag) + std::to_string(BeamExtensionVersion) + " " + body + "}";
}

bool DecodeBeamExtension(std::string_view text, BeamExtension& out, BeamExtensionError& error) {
    if (!IsBeamExtensionText(text)) {
        error = Damaged("it does not start with " + std::string(BeamExtensionTag));
        return false;
    }
    std::string_view rest = text.substr(BeamExtensionTag.size());
    const std::size_t space = rest.find(' ');
    // Without a space this takes all the remaining text, so the version is judged before the lack
    // of fields is reported.
    const std::string_view versionText = rest.substr(0, space);
    int version = 0;
    const auto r = std::from_chars(versionText.data(), versionText.data() + versionText.size(), version);
    // The number must fill the whole part up to the space: "1x" is damaged, not version 1.
    if (versionText.empty() || r.ec != std::errc() || r.ptr != versionText.data() + versionText.size() ||
        version < 1) {
        error = Damaged("no version number after the tag");
        return false;
    }
    // Tested before the fields are parsed, since another version may lay them out differently. It
    // has a fault of its own so that the caller can tell it from damage.
    if (version != BeamExtensionVersion) {
        error = {BeamExtensionFault::UnknownVersion,
                 "its extension is of version " + std::to_string(version) + ", which this program cannot read (it reads version " +
                     std::to_string(BeamExtensionVersion) + "; a newer program wrote it)",
                 "拡張データの版 " + std::to_string(version) + " はこのプログラムでは読めません（新しい版のプログラムで保存されています）。"};
        return false;
    }
    if (space == std::string_view::npos) {
        error = Damaged("no fields after the version");
        return false;
    }
    Value doc;
    JsonReader reader(rest.substr(space + 1));
    if (!reader.Document(doc)) {
        error = Damaged(reader.Error());
        return false;
    }
    if (doc.kind != Value::Kind::Object) {
        error = Damaged("its fields are not an object");
        return false;
    }
    // Starts from the defaults, which is how a field skipped in writing gets its value back.
    BeamExtension ext;
    for (const auto& [key, value] : doc.members) {
        const Field* f = FindField(key);
        // An unknown field refuses the whole text; skipping it would lose it at the next save.
        if (!f) {
            error = Damaged("\"" + key + "\" is not a field of version " + std::to_string(BeamExtensionVersion));
            return false;
        }
        std::string why;
        if (!SetField(*f, value, ext, why)) {
            error = Damaged(key + " " + why);
            return false;
        }
    }
    out = ext;
    return true;
}

const std::vector<std::string>& BeamExtensionFieldNames() {
    // Built once at the first call from the table, so the returned reference stays valid and new
    // rows appear by themselves.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> v;
        for (const Field& f : Fields) v.emplace_back(f.name);
        return v;
    }();
    return names;
}

std::vector<BeamExtensionFieldValue> BeamExtensionFields(const BeamExtension& ext) {
    std::vector<BeamExtensionFieldValue> out;
    for (const Field& f : Fields) {
        // An empty text means the default here too, so the list holds just the fields that were
        // set.
        std::string value = f.write(ext);
        if (value.empty()) continue;
        // The fingerprint belongs to the file: `load` takes it from the beam it writes.
        if (std::string_view(f.name) == "Member") value = MemberText(*ext.Member, nullptr);
        out.push_back({f.name, std::move(value)});
    }
    return out;
}

bool SetBeamExtensionField(BeamExtension& ext, std::string_view name, std::string_view json, std::string& error) {
    const Field* f = FindField(name);
    if (!f) {
        error = "is not a field of the beam extension";
        return false;
    }
    Value v;
    JsonReader reader(json);
    if (!reader.Document(v)) {
        error = reader.Error();
        return false;
    }
    // The edit is made on a copy, so a value that is refused leaves `ext` as it was.
    BeamExtension changed = ext;
    if (!SetField(*f, v, changed, error)) return false;
    ext = changed;
    return true;
}

bool TakeBeamExtension(BeamAuxRecord& aux, bool inUse, BeamExtensionError& error) {
    // An optional is used because position 0 is a valid place and could not also mean "none".
    std::optional<std::size_t> found;
    for (std::size_t k = 0; k < aux.ReservedTexts.size(); ++k) {
        if (!IsBeamExtensionText(aux.ReservedTexts[k])) continue;
        if (!inUse) return true;  // a slot without a beam keeps its texts as read
        // With two extensions there is no telling which one holds, so neither is taken. The
        // positions are reported from 1: indices 0 and 4 appear as texts 1 and 5.
        if (found) {
            error = Damaged("reserved texts " + std::to_string(*found + 1) + " and " + std::to_string(k + 1) +
                            " both hold one");
            return false;
        }
        found = k;
    }
    // A beam without a tagged text is no error; its Extension stays as it was.
    if (!found) return true;
    BeamExtension ext;
    if (!DecodeBeamExtension(aux.ReservedTexts[*found], ext, error)) return false;
    aux.Extension = ext;
    // From here on the Extension is the one source. A text left behind would show up as a second
    // copy of settings that may have changed since.
    aux.ReservedTexts[*found].clear();
    return true;
}

bool ReservedTextsWithExtension(const BeamAuxRecord& aux, bool inUse, std::array<std::string, 20>& texts,
                                std::string& error) {
    // The texts are changed in the output array; the record itself stays as it is.
    texts = aux.ReservedTexts;
    const std::string encoded = EncodeBeamExtension(aux.Extension);
    // The counterpart of TakeBeamExtension for an unused slot: a tagged text it left in place goes
    // back out unchanged.
    if (!inUse && encoded.empty()) return true;
    std::optional<std::size_t> place;
    for (std::size_t k = 0; k < texts.size(); ++k)
        if (IsBeamExtensionText(texts[k])) {
            // The first tagged text gives the place and all tagged ones are cleared, so that at
            // most one is written; two would be refused on reading.
            if (!place) place = k;
            texts[k].clear();
        }
    // Comes after the clearing, so an extension set back to its defaults also removes its old
    // text.
    if (encoded.empty()) return true;
    // Searches from the last text backwards. Since TakeBeamExtension clears the text it reads, an
    // extension can move: one read from text 3 is written to text 20 if that is empty.
    if (!place)
        for (std::size_t k = texts.size(); k-- > 0;)
            if (texts[k].empty()) {
                place = k;
                break;
            }
    // Reported as an error because the alternative would be to overwrite a text that holds
    // something else.
    if (!place) {
        error = "every one of its 20 reserved texts is taken, so its extension has no place";
        return false;
    }
    texts[*place] = encoded;
    return true;
}

}  // namespace zolk

namespace zolk {

uint64_t BeamFingerprint(const BeamRecord& b) {
    // FNV-1a over the member name and the bytes of the span, support and loads.
    uint64_t h = 1469598103934665603ull;
    auto bytes = [&](const void* p, std::size_t n) {
        const auto* c = static_cast<const unsigned char*>(p);
        for (std::size_t i = 0; i < n; ++i) {
            // The order of XOR and multiplication, like the order of the calls below, is part of
            // the result. Changing it, or the type of a field, would make stored fingerprints stop
            // matching.
            h ^= c[i];
            h *= 1099511628211ull;
        }
    };
    // The section is left out on purpose of the result: choosing another size keeps the
    // fingerprint, while a new name, span, support or load changes it.
    bytes(b.MemberName.data(), b.MemberName.size());
    // Marks the end of the name, so its last characters cannot run into the bytes of the span.
    bytes("\0", 1);
    bytes(&b.Span, sizeof b.Span);
    bytes(&b.SupportType, sizeof b.SupportType);
    bytes(&b.LoadCount, sizeof b.LoadCount);
    // Keeps the loop inside the arrays: a count of -1 reads no load and one above MaxLoads reads
    // MaxLoads. Entries past the count are not hashed, so leftovers there do not matter.
    const int count = b.LoadCount < 0 ? 0 : b.LoadCount > MaxLoads ? MaxLoads : b.LoadCount;
    for (int i = 0; i < count; ++i) {
        bytes(&b.LoadType[i], sizeof b.LoadType[i]);
        bytes(&b.LoadValue[i], sizeof b.LoadValue[i]);
        bytes(b.LoadLengths[i].data(), sizeof b.LoadLengths[i]);
        bytes(&b.LoadHeight[i], sizeof b.LoadHeight[i]);
    }
    return h;
}

std::string MemberBeamFault(const MemberConditions& m, const BeamRecord& beam) {
    // The support is judged first, and the first fault found is the one returned; an empty text
    // means that the member fits the beam.
    if (beam.SupportType != SimpleSupport)
        return "member conditions apply to simple beams only (SupportType 0), and the beam is a cantilever";
    // Both limits are strict: with a span of 6 m a brace at 5.9 is accepted and one at 6 is not,
    // as that is the support itself.
    for (double x : m.Braces)
        if (!(x > 0 && x < beam.Span))
            return "Braces: " + NumberText(x) + " m is not inside the span of " + NumberText(beam.Span) + " m";
    if (m.SeismicEndMoments && beam.ShortTerm)
        return "SeismicEndMoments cannot go with a beam whose loads are short-term already (ShortTerm)";
    return "";
}

bool SetAsideForeignMember(BeamAuxRecord& aux, const BeamRecord& beam) {
    BeamExtension& e = aux.Extension;
    if (!e.Member) return false;
    // Both tests must pass for the member to stay. The fingerprint shows that the beam is the same
    // one, and the fault test covers what it does not hash, such as ShortTerm.
    if (e.MemberBeam == BeamFingerprint(beam) && MemberBeamFault(*e.Member, beam).empty()) return false;
    Value v;
    const std::string text = MemberText(*e.Member, &e.MemberBeam);
    JsonReader reader(text);
    reader.Document(v);
    // Going through the parsed value gives the same form as reading the field from a file, so the
    // text does not change with saving and loading. It replaces anything set aside before.
    e.MemberSetAside = CanonicalText(v);
    // Member is emptied once its text is kept, so the conditions are no longer applied but can
    // still be stored.
    e.Member.reset();
    e.MemberBeam = 0;
    return true;
}

MemberSetAsideNote SetAsideNote(const BeamAuxRecord& aux, const BeamRecord& beam, int number) {
    MemberSetAsideNote note;
    // With nothing set aside both texts stay empty, which tells the caller that there is nothing
    // to report.
    if (aux.Extension.MemberSetAside.empty()) return note;
    const std::string label = "beam " + std::to_string(number) + " (" + beam.MemberName + ")";
    // The general reason, kept when the stored text cannot be read as a member or when no more
    // exact cause is found below.
    std::string why = "the beam was changed or replaced by another program since they were stored";
    std::string whyJa = "梁が他のプログラムで変更されたため";
    Value v;
    JsonReader reader(aux.Extension.MemberSetAside);
    MemberConditions m;
    uint64_t fingerprint = 0;
    std::string error;
    if (reader.Document(v) && ReadMember(v, m, fingerprint, error)) {
        // Tested before the fault because MemberBeamFault also reports a cantilever, and its
        // reason would then be given as the braces.
        if (beam.SupportType != SimpleSupport) {
            why = "the beam is a cantilever now";
            whyJa = "片持梁に変更されているため";
        } else if (!MemberBeamFault(m, beam).empty()) {
            why = "its span no longer holds the braces";
            whyJa = "スパン内に横補剛位置が収まらないため";
        }
    }
    note.english = label + ": member conditions set aside, not applied: " + why;
    note.japanese = "[ " + beam.MemberName + " ] (Data No." + std::to_string(number) + ") の部材条件は、" + whyJa +
                    "適用していません（この梁を変更するまでファイルに残ります）。";
    return note;
}

}  // namespace zolk
