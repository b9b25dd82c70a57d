#include "cli/project_json.h"
#include "cli/json_format.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <memory>
#include <set>

#include "common/cp932.h"
#include "model/units.h"
#include "storage/beam_extension_text.h"

namespace zolk::cli {
namespace {

// ---- numbers and bytes ----------------------------------------------------

std::string Hex(const unsigned char* p, std::size_t n) {
    static const char digits[] = "0123456789abcdef";
    std::string out(2 * n, '0');
    for (std::size_t i = 0; i < n; ++i) {
        out[2 * i] = digits[p[i] >> 4];
        out[2 * i + 1] = digits[p[i] & 15];
    }
    return out;
}

std::string Hex(std::string_view bytes) {
    return Hex(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool FromHex(const std::string& hex, std::string& out) {
    if (hex.size() % 2 != 0) return false;
    out.clear();
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        int hi = HexDigit(hex[i]), lo = HexDigit(hex[i + 1]);
        if (hi < 0 || lo < 0) return false;
        out += static_cast<char>(hi * 16 + lo);
    }
    return true;
}

// Bits written most significant first, as a number would be.
template <typename Bits>
std::string BitsHex(Bits bits) {
    std::string out(2 * sizeof(Bits), '0');
    for (std::size_t i = out.size(); i-- > 0; bits >>= 4) out[i] = "0123456789abcdef"[bits & 15];
    return out;
}

template <typename Bits>
bool HexBits(const std::string& hex, Bits& bits) {
    if (hex.size() != 2 * sizeof(Bits)) return false;
    bits = 0;
    for (char c : hex) {
        int d = HexDigit(c);
        if (d < 0) return false;
        bits = static_cast<Bits>((bits << 4) | static_cast<Bits>(d));
    }
    return true;
}

double ShortestFloatAsDouble(float value) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf - 1, value);
    *r.ptr = '\0';
    return std::strtod(buf, nullptr);
}

Json FloatJson(float v) {
    if (!std::isfinite(v)) return Json{{"float", BitsHex(std::bit_cast<uint32_t>(v))}};
    return FloatAsJsonNumber(v);
}

Json DoubleJson(double v) {
    if (!std::isfinite(v)) return Json{{"double", BitsHex(std::bit_cast<uint64_t>(v))}};
    return v;
}

Json TextJson(const std::string& text) {
    if (HasRawBytes(text)) return Json{{"bytes", Hex(Utf8ToCp932(text))}};
    return text;
}

Json BeamJson(const BeamRecord& b) {
    Json j;
    j["MemberName"] = TextJson(b.MemberName);
    j["SectionName"] = TextJson(b.SectionName);
    j["SizeText"] = TextJson(b.SizeText);
    j["B"] = FloatJson(b.B);
    j["H"] = FloatJson(b.H);
    j["tw"] = FloatJson(b.tw);
    j["tf"] = FloatJson(b.tf);
    j["r"] = FloatJson(b.r);
    j["Span"] = FloatJson(b.Span);
    j["BucklingLength"] = FloatJson(b.BucklingLength);
    j["Allowables"] = Json{{"Ft", FloatJson(b.Allowables.Ft)},
                           {"Fb", FloatJson(b.Allowables.Fb)},
                           {"Fs", FloatJson(b.Allowables.Fs)}};
    j["Material"] = Json{{"E", FloatJson(b.Material.E)},
                         {"G", FloatJson(b.Material.G)},
                         {"Poisson", FloatJson(b.Material.Poisson)},
                         {"Density", FloatJson(b.Material.Density)}};
    j["F"] = FloatJson(b.F);
    j["GradeName"] = TextJson(b.GradeName);
    j["Ix"] = DoubleJson(b.Ix);
    j["Zx"] = DoubleJson(b.Zx);
    j["A"] = DoubleJson(b.A);
    j["Asx"] = DoubleJson(b.Asx);
    j["iy"] = DoubleJson(b.iy);
    j["SectionConstant"] = DoubleJson(b.SectionConstant);
    j["SelfWeight"] = DoubleJson(b.SelfWeight);
    j["DeflLimitLong"] = FloatJson(b.DeflLimitLong);
    j["DeflLimitShort"] = FloatJson(b.DeflLimitShort);
    j["SpanRatioLong"] = b.SpanRatioLong;
    j["SpanRatioShort"] = b.SpanRatioShort;
    j["IxPercent"] = FloatJson(b.IxPercent);
    j["ZxPercent"] = FloatJson(b.ZxPercent);
    j["AsxPercent"] = FloatJson(b.AsxPercent);
    j["NoCalc"] = b.NoCalc;
    j["ShortTerm"] = b.ShortTerm;
    j["IgnoreSelfWeight"] = b.IgnoreSelfWeight;
    j["OwnDeflLimits"] = b.OwnDeflLimits;
    j["SectionKind"] = b.SectionKind;
    j["SizeIndex"] = b.SizeIndex;
    j["SupportType"] = b.SupportType;
    j["MomentPosMode"] = b.MomentPosMode;
    j["MomentPos"] = FloatJson(b.MomentPos);
    j["LoadCount"] = b.LoadCount;
    Json types = Json::array(), values = Json::array(), lengths = Json::array(), heights = Json::array();
    for (int k = 0; k < MaxLoads; ++k) {
        types.push_back(b.LoadType[k]);
        values.push_back(FloatJson(b.LoadValue[k]));
        Json four = Json::array();
        for (float l : b.LoadLengths[k]) four.push_back(FloatJson(l));
        lengths.push_back(std::move(four));
        heights.push_back(FloatJson(b.LoadHeight[k]));
    }
    j["LoadType"] = std::move(types);
    j["LoadValue"] = std::move(values);
    j["LoadLengths"] = std::move(lengths);
    j["LoadHeight"] = std::move(heights);
    return j;
}

Json AuxJson(const BeamAuxRecord& a) {
    Json j;
    j["TableType"] = a.TableType;
    j["Reserved"] = Hex(a.Reserved.data(), a.Reserved.size());
    Json texts = Json::array();
    for (const std::string& t : a.ReservedTexts) texts.push_back(TextJson(t));
    j["ReservedTexts"] = std::move(texts);
    // The extension's own text is empty in ReservedTexts; its fields stand here.
    for (const BeamExtensionFieldValue& f : BeamExtensionFields(a.Extension)) j[f.name] = Json::parse(f.json);
    return j;
}

// ---- reading back ----------------------------------------------------------

class Reader {
public:
    explicit Reader(std::vector<std::string>& errors) : errors_(errors) {}

    void Fail(const std::string& path, const std::string& what) {
        errors_.push_back((path.empty() ? std::string("the document") : path) + ": " + what);
    }
    bool Failed() const { return !errors_.empty(); }

    // The member `name` of an object, or null after noting it missing.
    const Json* Member(const Json& object, const char* name, const std::string& path) {
        auto it = object.find(name);
        if (it == object.end()) {
            Fail(Join(path, name), "missing");
            return nullptr;
        }
        return &*it;
    }

    // True when `j` is an object holding exactly the members `names`; notes what is wrong.
    bool Object(const Json* j, const std::string& path, std::initializer_list<const char*> names) {
        return Object(j, path, std::set<std::string>(names.begin(), names.end()));
    }
    bool Object(const Json* j, const std::string& path, const std::set<std::string>& known) {
        if (!j) return false;
        if (!j->is_object()) {
            Fail(path, "must be an object");
            return false;
        }
        for (auto it = j->begin(); it != j->end(); ++it)
            if (!known.count(it.key())) Fail(Join(path, it.key().c_str()), "unknown field");
        return true;
    }

    // The elements of an array of exactly `size` elements, or null.
    const Json* Array(const Json* j, const std::string& path, std::size_t size) {
        if (!j) return nullptr;
        if (!j->is_array() || j->size() != size) {
            Fail(path, "must be an array of " + std::to_string(size));
            return nullptr;
        }
        return j;
    }

    template <typename T>
    void Int(const Json* j, const std::string& path, T& out) {
        if (!j) return;
        if (!j->is_number_integer()) {
            Fail(path, "must be a whole number");
            return;
        }
        bool fits = j->is_number_unsigned()
                        ? j->get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<T>::max())
                        : j->get<int64_t>() >= std::numeric_limits<T>::min() &&
                              j->get<int64_t>() <= std::numeric_limits<T>::max();
        if (!fits) {
            Fail(path, "must lie within " + std::to_string(std::numeric_limits<T>::min()) + " to " +
                           std::to_string(std::numeric_limits<T>::max()));
            return;
        }
        out = static_cast<T>(j->get<int64_t>());
    }

    void Float(const Json* j, const std::string& path, float& out) {
        if (!j) return;
        if (j->is_number()) {
            if (!JsonNumberAsFloat(j->get<double>(), out)) Fail(path, "lies outside the range of a float");
            return;
        }
        uint32_t bits;
        if (Bits(j, path, "float", bits)) out = std::bit_cast<float>(bits);
    }

    void Double(const Json* j, const std::string& path, double& out) {
        if (!j) return;
        if (j->is_number()) {
            out = j->get<double>();
            return;
        }
        uint64_t bits;
        if (Bits(j, path, "double", bits)) out = std::bit_cast<double>(bits);
    }

    void Text(const Json* j, const std::string& path, std::string& out) {
        if (!j) return;
        if (j->is_string()) {
            out = j->get<std::string>();
            return;
        }
        std::string bytes;
        if (j->is_object() && j->size() == 1 && j->contains("bytes") && j->at("bytes").is_string() &&
            FromHex(j->at("bytes").get<std::string>(), bytes)) {
            out = Cp932ToUtf8(bytes);
            return;
        }
        Fail(path, "must be a string or {\"bytes\": \"<hex>\"}");
    }

    void ReservedBytes(const Json* j, const std::string& path, std::array<uint8_t, 160>& out) {
        if (!j) return;
        std::string bytes;
        if (!j->is_string() || !FromHex(j->get<std::string>(), bytes) || bytes.size() != out.size()) {
            Fail(path, "must be a hex string of 160 bytes");
            return;
        }
        for (std::size_t i = 0; i < out.size(); ++i) out[i] = static_cast<uint8_t>(bytes[i]);
    }

    static std::string Join(const std::string& path, const char* name) {
        return path.empty() ? std::string(name) : path + "." + name;
    }
    static std::string Index(const std::string& path, std::size_t i) {
        return path + "[" + std::to_string(i) + "]";
    }

private:
    template <typename B>
    bool Bits(const Json* j, const std::string& path, const char* kind, B& bits) {
        if (j->is_object() && j->size() == 1 && j->contains(kind) && j->at(kind).is_string() &&
            HexBits(j->at(kind).get<std::string>(), bits))
            return true;
        Fail(path, std::string("must be a number or {\"") + kind + "\": \"<" +
                       std::to_string(2 * sizeof(B)) + " hex digits>\"}");
        return false;
    }

    std::vector<std::string>& errors_;
};

void ReadBeam(Reader& rd, const Json& j, const std::string& path, BeamRecord& b) {
    if (!rd.Object(&j, path,
                   {"MemberName", "SectionName", "SizeText", "B", "H", "tw", "tf", "r", "Span",
                    "BucklingLength", "Allowables", "Material", "F", "GradeName", "Ix", "Zx", "A", "Asx",
                    "iy", "SectionConstant", "SelfWeight", "DeflLimitLong", "DeflLimitShort",
                    "SpanRatioLong", "SpanRatioShort", "IxPercent", "ZxPercent", "AsxPercent", "NoCalc",
                    "ShortTerm", "IgnoreSelfWeight", "OwnDeflLimits", "SectionKind", "SizeIndex",
                    "SupportType", "MomentPosMode", "MomentPos", "LoadCount", "LoadType", "LoadValue",
                    "LoadLengths", "LoadHeight"}))
        return;
    auto at = [&](const char* name) { return rd.Member(j, name, path); };
    auto p = [&](const char* name) { return Reader::Join(path, name); };
    rd.Text(at("MemberName"), p("MemberName"), b.MemberName);
    rd.Text(at("SectionName"), p("SectionName"), b.SectionName);
    rd.Text(at("SizeText"), p("SizeText"), b.SizeText);
    rd.Float(at("B"), p("B"), b.B);
    rd.Float(at("H"), p("H"), b.H);
    rd.Float(at("tw"), p("tw"), b.tw);
    rd.Float(at("tf"), p("tf"), b.tf);
    rd.Float(at("r"), p("r"), b.r);
    rd.Float(at("Span"), p("Span"), b.Span);
    rd.Float(at("BucklingLength"), p("BucklingLength"), b.BucklingLength);
    if (const Json* a = at("Allowables"); rd.Object(a, p("Allowables"), {"Ft", "Fb", "Fs"})) {
        std::string ap = p("Allowables");
        rd.Float(rd.Member(*a, "Ft", ap), Reader::Join(ap, "Ft"), b.Allowables.Ft);
        rd.Float(rd.Member(*a, "Fb", ap), Reader::Join(ap, "Fb"), b.Allowables.Fb);
        rd.Float(rd.Member(*a, "Fs", ap), Reader::Join(ap, "Fs"), b.Allowables.Fs);
    }
    if (const Json* m = at("Material"); rd.Object(m, p("Material"), {"E", "G", "Poisson", "Density"})) {
        std::string mp = p("Material");
        rd.Float(rd.Member(*m, "E", mp), Reader::Join(mp, "E"), b.Material.E);
        rd.Float(rd.Member(*m, "G", mp), Reader::Join(mp, "G"), b.Material.G);
        rd.Float(rd.Member(*m, "Poisson", mp), Reader::Join(mp, "Poisson"), b.Material.Poisson);
        rd.Float(rd.Member(*m, "Density", mp), Reader::Join(mp, "Density"), b.Material.Density);
    }
    rd.Float(at("F"), p("F"), b.F);
    rd.Text(at("GradeName"), p("GradeName"), b.GradeName);
    rd.Double(at("Ix"), p("Ix"), b.Ix);
    rd.Double(at("Zx"), p("Zx"), b.Zx);
    rd.Double(at("A"), p("A"), b.A);
    rd.Double(at("Asx"), p("Asx"), b.Asx);
    rd.Double(at("iy"), p("iy"), b.iy);
    rd.Double(at("SectionConstant"), p("SectionConstant"), b.SectionConstant);
    rd.Double(at("SelfWeight"), p("SelfWeight"), b.SelfWeight);
    rd.Float(at("DeflLimitLong"), p("DeflLimitLong"), b.DeflLimitLong);
    rd.Float(at("DeflLimitShort"), p("DeflLimitShort"), b.DeflLimitShort);
    rd.Int(at("SpanRatioLong"), p("SpanRatioLong"), b.SpanRatioLong);
    rd.Int(at("SpanRatioShort"), p("SpanRatioShort"), b.SpanRatioShort);
    rd.Float(at("IxPercent"), p("IxPercent"), b.IxPercent);
    rd.Float(at("ZxPercent"), p("ZxPercent"), b.ZxPercent);
    rd.Float(at("AsxPercent"), p("AsxPercent"), b.AsxPercent);
    rd.Int(at("NoCalc"), p("NoCalc"), b.NoCalc);
    rd.Int(at("ShortTerm"), p("ShortTerm"), b.ShortTerm);
    rd.Int(at("IgnoreSelfWeight"), p("IgnoreSelfWeight"), b.IgnoreSelfWeight);
    rd.Int(at("OwnDeflLimits"), p("OwnDeflLimits"), b.OwnDeflLimits);
    rd.Int(at("SectionKind"), p("SectionKind"), b.SectionKind);
    rd.Int(at("SizeIndex"), p("SizeIndex"), b.SizeIndex);
    rd.Int(at("SupportType"), p("SupportType"), b.SupportType);
    rd.Int(at("MomentPosMode"), p("MomentPosMode"), b.MomentPosMode);
    rd.Float(at("MomentPos"), p("MomentPos"), b.MomentPos);
    rd.Int(at("LoadCount"), p("LoadCount"), b.LoadCount);
    const Json* types = rd.Array(at("LoadType"), p("LoadType"), MaxLoads);
    const Json* values = rd.Array(at("LoadValue"), p("LoadValue"), MaxLoads);
    const Json* lengths = rd.Array(at("LoadLengths"), p("LoadLengths"), MaxLoads);
    const Json* heights = rd.Array(at("LoadHeight"), p("LoadHeight"), MaxLoads);
    for (std::size_t k = 0; k < MaxLoads; ++k) {
        if (types) rd.Int(&(*types)[k], Reader::Index(p("LoadType"), k), b.LoadType[k]);
        if (values) rd.Float(&(*values)[k], Reader::Index(p("LoadValue"), k), b.LoadValue[k]);
        if (heights) rd.Float(&(*heights)[k], Reader::Index(p("LoadHeight"), k), b.LoadHeight[k]);
        if (!lengths) continue;
        std::string lp = Reader::Index(p("LoadLengths"), k);
        if (const Json* four = rd.Array(&(*lengths)[k], lp, 4))
            for (std::size_t i = 0; i < 4; ++i) rd.Float(&(*four)[i], Reader::Index(lp, i), b.LoadLengths[k][i]);
    }
}

// `inUse`: the slot belongs to a beam within BeamCount.
void ReadAux(Reader& rd, const Json& j, const std::string& path, bool inUse, BeamAuxRecord& a) {
    std::set<std::string> known{"TableType", "Reserved", "ReservedTexts"};
    for (const std::string& name : BeamExtensionFieldNames()) known.insert(name);
    if (!rd.Object(&j, path, known)) return;
    rd.Int(rd.Member(j, "TableType", path), Reader::Join(path, "TableType"), a.TableType);
    rd.ReservedBytes(rd.Member(j, "Reserved", path), Reader::Join(path, "Reserved"), a.Reserved);
    std::string tp = Reader::Join(path, "ReservedTexts");
    const Json* texts = rd.Array(rd.Member(j, "ReservedTexts", path), tp, a.ReservedTexts.size());
    if (!texts) return;
    for (std::size_t k = 0; k < a.ReservedTexts.size(); ++k)
        rd.Text(&(*texts)[k], Reader::Index(tp, k), a.ReservedTexts[k]);
    // An extension text given among the texts is read as the file reader reads
    // it; the fields, where given, win over it.
    if (BeamExtensionError e; !TakeBeamExtension(a, inUse, e)) rd.Fail(tp, e.english);
    for (const std::string& name : BeamExtensionFieldNames()) {
        auto it = j.find(name);
        if (it == j.end()) continue;
        std::string error;
        if (!SetBeamExtensionField(a.Extension, name, it->dump(), error)) rd.Fail(Reader::Join(path, name.c_str()), error);
    }
}

// ---- parsing ---------------------------------------------------------------

// A project has some 20 000 values, objects of up to 42 members, arrays of up to
// 50 elements and six levels; these bounds leave room for faults to be reported.
constexpr std::size_t MaxDocumentValues = 1 << 16;
constexpr std::size_t MaxContainerSize = 64;
constexpr std::size_t MaxDepth = 8;

// Builds the document as the parser reads it, tracking the place for messages.
class BoundedBuilder final : public nlohmann::json_sax<Json> {
public:
    explicit BoundedBuilder(Json& root) : root_(root) {}

    bool null() override { return Value(nullptr); }
    bool boolean(bool v) override { return Value(v); }
    bool number_integer(number_integer_t v) override { return Value(v); }
    bool number_unsigned(number_unsigned_t v) override { return Value(v); }
    bool number_float(number_float_t v, const string_t&) override { return Value(v); }
    bool string(string_t& v) override { return Value(std::move(v)); }
    bool binary(binary_t&) override { return Refuse("binary values are not JSON"); }
    bool start_object(std::size_t) override { return Open(Json::object()); }
    bool start_array(std::size_t) override { return Open(Json::array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool key(string_t& k) override {
        Json& object = *open_.back();
        if (object.size() >= MaxContainerSize && !object.contains(k))
            return Refuse("more members than any object of a project has");
        member_ = &object[k];
        names_.back() = k;
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
        return Refuse(e.what());
    }

    const std::string& Error() const { return error_; }

private:
    std::string Place() const {
        std::string place;
        for (std::size_t i = 0; i < names_.size(); ++i) {
            const Json& container = *open_[i];
            // An outer array already holds the element being read, the innermost not yet.
            if (container.is_array())
                place += "[" + std::to_string(container.size() - (i + 1 < names_.size() ? 1 : 0)) + "]";
            else if (!names_[i].empty())
                place += (place.empty() ? "" : ".") + names_[i];
        }
        return place.empty() ? "the document" : place;
    }

    bool Refuse(const std::string& why) {
        if (error_.empty()) error_ = Place() + ": " + why;
        return false;
    }

    // Where the next value goes.
    Json* Slot(Json&& value) {
        if (open_.empty()) {
            root_ = std::move(value);
            return &root_;
        }
        Json& container = *open_.back();
        if (container.is_array()) {
            container.push_back(std::move(value));
            return &container.back();
        }
        *member_ = std::move(value);
        return member_;
    }

    bool Count() {
        if (++values_ > MaxDocumentValues) return Refuse("more values than a project has");
        if (!open_.empty() && open_.back()->is_array() && open_.back()->size() >= MaxContainerSize)
            return Refuse("more elements than any array of a project has");
        return true;
    }

    bool Value(Json&& value) {
        if (!Count()) return false;
        Slot(std::move(value));
        return true;
    }

    bool Open(Json&& container) {
        if (!Count()) return false;
        if (open_.size() >= MaxDepth) return Refuse("nested deeper than a project");
        open_.push_back(Slot(std::move(container)));
        names_.emplace_back();
        return true;
    }

    bool Close() {
        open_.pop_back();
        names_.pop_back();
        return true;
    }

    Json& root_;
    std::vector<Json*> open_;  // the containers being filled, outermost first
    std::vector<std::string> names_;  // the member being read in each open object
    Json* member_ = nullptr;
    std::size_t values_ = 0;
    std::string error_;
};

// ---- text ------------------------------------------------------------------

bool IsPlain(const Json& j) { return !j.is_object() && !j.is_array(); }

// Printable ASCII but the quote and the backslash: written as it is.
bool NeedsNoEscape(const std::string& s) {
    for (char c : s) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || b >= 0x7F || b == '"' || b == '\\') return false;
    }
    return true;
}

void WriteNumber(const Json& j, std::string& out) {
    double v = j.get<double>();
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    std::string_view text(buf, static_cast<std::size_t>(r.ptr - buf));
    out += text;
    if (text.find_first_of(".e") == std::string_view::npos) out += ".0";
}

void Write(const Json& j, int depth, std::string& out) {
    std::string indent(2 * depth + 2, ' ');
    std::string closing(2 * depth, ' ');
    if (j.is_number_float() && std::isfinite(j.get<double>())) {
        WriteNumber(j, out);
    } else if (j.is_string() && NeedsNoEscape(j.get_ref<const std::string&>())) {
        // What dump() gives for it, without its per-character escaping: the
        // hex of a long text is most of a large project's JSON.
        out += '"';
        out += j.get_ref<const std::string&>();
        out += '"';
    } else if (IsPlain(j)) {
        out += j.dump(-1, ' ', false, Json::error_handler_t::replace);
    } else if (j.empty()) {
        out += j.is_array() ? "[]" : "{}";
    } else if (j.is_array() && std::all_of(j.begin(), j.end(), IsPlain)) {
        out += '[';
        bool first = true;
        for (const Json& e : j) {
            if (!first) out += ", ";
            first = false;
            Write(e, depth + 1, out);
        }
        out += ']';
    } else if (j.is_array()) {
        out += "[\n";
        for (std::size_t i = 0; i < j.size(); ++i) {
            out += indent;
            Write(j[i], depth + 1, out);
            out += i + 1 < j.size() ? ",\n" : "\n";
        }
        out += closing + "]";
    } else {
        out += "{\n";
        std::size_t i = 0;
        for (auto it = j.begin(); it != j.end(); ++it, ++i) {
            out += indent + Json(it.key()).dump(-1, ' ', false, Json::error_handler_t::replace) + ": ";
            Write(it.value(), depth + 1, out);
            out += i + 1 < j.size() ? ",\n" : "\n";
        }
        out += closing + "}";
    }
}

}  // namespace

double FloatAsJsonNumber(float value) { return ShortestFloatAsDouble(value); }

bool JsonNumberAsFloat(double number, float& value) {
    if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max() * (1.0 + 0x1p-25))
        return false;
    float nearest = static_cast<float>(number);
    if (std::isinf(nearest)) nearest = std::copysign(std::numeric_limits<float>::max(), nearest);
    // The decimal of a float can land, as a double, on the tie between that float
    // and its neighbour (7.038531e-26 does); the float whose shortest decimal gives
    // exactly this double is the one that was written.
    for (float candidate : {nearest, std::nextafter(nearest, -INFINITY), std::nextafter(nearest, INFINITY)}) {
        if (std::isfinite(candidate) && ShortestFloatAsDouble(candidate) == number) {
            value = candidate;
            return true;
        }
    }
    value = nearest;
    return true;
}

Json ProjectToJson(const Project& p) {
    Json j;
    j["format"] = JsonFormat;
    j["header"] = Json{{"VersionText", TextJson(p.Header.VersionText)},
                       {"ProductText", TextJson(p.Header.ProductText)}};
    j["settings"] = Json{{"BeamCount", p.Settings.BeamCount},
                         {"UnitMode", p.Settings.UnitMode},
                         {"ReportHeading", TextJson(p.Settings.ReportHeading)},
                         {"PageNumbering", p.Settings.PageNumbering},
                         {"FirstPageNumber", p.Settings.FirstPageNumber}};
    // Beyond the original's record: shown only when set, as the beam extensions are.
    if (p.Settings.PrintCmqPage) j["settings"]["PrintCmqPage"] = true;
    int16_t inputUnit = 0, outputUnit = 0;
    DecodeUnitMode(p.Settings.UnitMode, inputUnit, outputUnit);
    j["units"] = Json::parse(DumpUnitsJson(inputUnit));
    Json beams = Json::array(), aux = Json::array();
    for (const BeamRecord& b : p.Beams) beams.push_back(BeamJson(b));
    for (const BeamAuxRecord& a : p.Aux) aux.push_back(AuxJson(a));
    j["beams"] = std::move(beams);
    j["aux"] = std::move(aux);
    return j;
}

bool ProjectFromJson(const Json& json, Project& out, std::vector<std::string>& errors) {
    errors.clear();
    Reader rd(errors);
    auto p = std::make_unique<Project>();
    if (!rd.Object(&json, "", {"format", "header", "settings", "units", "beams", "aux"})) return false;
    // A dump written before the format was numbered has none; "units" only describes.
    if (const auto f = json.find("format"); f != json.end() && *f != Json(JsonFormat)) {
        errors.push_back("format " + f->dump() + " is not one this program reads (it reads format " +
                         std::to_string(JsonFormat) + ")");
        return false;
    }

    if (const Json* h = rd.Member(json, "header", ""); rd.Object(h, "header", {"VersionText", "ProductText"})) {
        rd.Text(rd.Member(*h, "VersionText", "header"), "header.VersionText", p->Header.VersionText);
        rd.Text(rd.Member(*h, "ProductText", "header"), "header.ProductText", p->Header.ProductText);
    }
    if (const Json* s = rd.Member(json, "settings", "");
        rd.Object(s, "settings",
                  {"BeamCount", "UnitMode", "ReportHeading", "PageNumbering", "FirstPageNumber", "PrintCmqPage"})) {
        ProjectSettings& ps = p->Settings;
        rd.Int(rd.Member(*s, "BeamCount", "settings"), "settings.BeamCount", ps.BeamCount);
        rd.Int(rd.Member(*s, "UnitMode", "settings"), "settings.UnitMode", ps.UnitMode);
        rd.Text(rd.Member(*s, "ReportHeading", "settings"), "settings.ReportHeading", ps.ReportHeading);
        rd.Int(rd.Member(*s, "PageNumbering", "settings"), "settings.PageNumbering", ps.PageNumbering);
        rd.Int(rd.Member(*s, "FirstPageNumber", "settings"), "settings.FirstPageNumber", ps.FirstPageNumber);
        // Absent or null: off, as in a project of the original.
        if (const auto cmq = s->find("PrintCmqPage"); cmq != s->end() && !cmq->is_null()) {
            if (cmq->is_boolean()) ps.PrintCmqPage = cmq->get<bool>();
            else rd.Fail("settings.PrintCmqPage", "must be true, false or null");
        }
    }
    if (const Json* beams = rd.Array(rd.Member(json, "beams", ""), "beams", MaxBeams))
        for (std::size_t n = 0; n < MaxBeams; ++n) ReadBeam(rd, (*beams)[n], Reader::Index("beams", n), p->Beams[n]);
    if (const Json* aux = rd.Array(rd.Member(json, "aux", ""), "aux", MaxBeams))
        for (std::size_t n = 0; n < MaxBeams; ++n)
            ReadAux(rd, (*aux)[n], Reader::Index("aux", n), static_cast<int>(n) < p->Settings.BeamCount, p->Aux[n]);
    // Member conditions that do not fit their beam are refused, never set aside.
    for (int n = 0; n < p->Settings.BeamCount && n < MaxBeams; ++n)
        if (const auto& m = p->Aux[n].Extension.Member)
            if (const std::string fault = MemberBeamFault(*m, p->Beams[n]); !fault.empty())
                rd.Fail(Reader::Join(Reader::Index("aux", n), "Member"), fault);

    if (rd.Failed()) return false;
    out = std::move(*p);
    return true;
}

bool ParseProjectJson(std::string_view text, Json& out, std::string& error) {
    Json document;
    BoundedBuilder builder(document);
    bool ok = false;
    try {
        ok = Json::sax_parse(text, &builder);
    } catch (const Json::exception& e) {
        ok = false;
        error = e.what();
    }
    if (!ok) {
        if (!builder.Error().empty()) error = builder.Error();
        if (error.empty()) error = "not valid JSON";
        return false;
    }
    out = std::move(document);
    return true;
}

bool WriteProjectJson(const Project& p, const std::function<bool(std::string_view)>& sink) {
    // The text JsonText(ProjectToJson(p)) gives, made one slot at a time: a
    // project of long texts would otherwise be held three times over.
    std::string out = "{\n  " + JsonFormatMember() + ",\n  \"header\": ";
    const Json whole = ProjectToJson(Project{p.Header, p.Settings, {}, {}});
    Write(whole["header"], 1, out);
    out += ",\n  \"settings\": ";
    Write(whole["settings"], 1, out);
    out += ",\n  \"units\": ";
    Write(whole["units"], 1, out);
    auto slots = [&](const char* name, const auto& records, auto toJson) {
        out += ",\n  \"";
        out += name;
        out += "\": [\n";
        for (std::size_t i = 0; i < records.size(); ++i) {
            out += "    ";
            Write(toJson(records[i]), 2, out);
            out += i + 1 < records.size() ? ",\n" : "\n";
            if (!sink(out)) return false;
            out.clear();
        }
        out += "  ]";
        return true;
    };
    if (!slots("beams", p.Beams, BeamJson) || !slots("aux", p.Aux, AuxJson)) return false;
    out += "\n}\n";
    return sink(out);
}

std::string JsonText(const Json& json) {
    std::string out;
    Write(json, 0, out);
    out += '\n';
    return out;
}

}  // namespace zolk::cli
