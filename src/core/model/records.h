// The project records and the defaults record. Field order, types and widths
// follow the files that store them (project file, defaults file), so do not
// reorder or retype a field.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/beam_extension.h"

namespace zolk {

constexpr int MaxBeams = 50;
constexpr int MaxLoads = 20;
constexpr int MemberNameMaxLength = 18;  // half-width characters
constexpr float SpanLimit = 50.0f;       // m

inline constexpr const char* NewProjectName = "新規データ";
inline constexpr const char* ProductTextValue = "ZOLK-Tav";
inline constexpr const char* ApplicationTitle = "ZOLK-Tav /鉄骨梁断面算定";

// kg-force <-> N and t-force <-> kN.
constexpr float GravityFactor = 9.80665f;

// Load types as stored in LoadType.
enum LoadKind : int16_t {
    PointLoad = 1,          // 集中荷重
    TriangleRisingRight = 2,  // 右上がり三角荷重
    TriangleRisingLeft = 3,   // 左上がり三角荷重
    UniformLoad = 4,        // 等分布荷重
    TrapezoidLoad = 5,      // 台形荷重
    SymmetricTriangle = 6,  // 三角荷重
};

// Supports as stored in SupportType; the ids of the support option group.
enum SupportKind : int16_t {
    SimpleSupport = 0,      // 単純梁
    CantileverSupport = 1,  // 片持梁 (fixed at the left end)
};

// Unit systems of InputUnit and OutputUnit; the ids of the two unit option groups.
enum UnitSystem : int16_t {
    ConventionalUnits = 0,  // 従来 (kg, t)
    SiUnits = 1,            // ＳＩ (N, kN)
};

// Section kinds as stored in SectionKind.
enum SectionKindValue : int16_t {
    KindNarrow = 0,       // 細幅
    KindMedium = 1,       // 中幅
    KindWide = 2,         // 広幅
    KindConstantOuter = 3,  // 外法一定
    KindBuiltUp = 4,      // ＢＨ
    KindDirect = 5,       // 断面性能 (properties typed in)
};

struct AllowableSet {
    float Ft = 0;  // t/cm2
    float Fb = 0;
    float Fs = 0;
    bool operator==(const AllowableSet&) const = default;
};

struct MaterialSet {
    float E = 0;        // t/cm2
    float G = 0;        // t/cm2
    float Poisson = 0;
    float Density = 0;  // kg/cm3
    bool operator==(const MaterialSet&) const = default;
};

// One beam. Texts are UTF-8 in memory (see common/cp932.h for how bytes that
// are not valid CP932 survive a round trip).
struct BeamRecord {
    std::string MemberName;
    std::string SectionName;
    std::string SizeText;
    float B = 0;   // mm
    float H = 0;
    float tw = 0;
    float tf = 0;
    float r = 0;
    float Span = 0;            // m
    float BucklingLength = 0;  // m
    AllowableSet Allowables;
    MaterialSet Material;
    float F = 0;  // t/cm2
    std::string GradeName;
    double Ix = 0;               // cm4
    double Zx = 0;               // cm3
    double A = 0;                // cm2
    double Asx = 0;              // cm2
    double iy = 0;               // cm
    double SectionConstant = 0;  // passed on to the load-effect routine
    double SelfWeight = 0;       // t/m
    float DeflLimitLong = 0;     // cm
    float DeflLimitShort = 0;    // cm
    int32_t SpanRatioLong = 0;
    int32_t SpanRatioShort = 0;
    float IxPercent = 0;
    float ZxPercent = 0;
    float AsxPercent = 0;
    int16_t NoCalc = 0;
    int16_t ShortTerm = 0;
    int16_t IgnoreSelfWeight = 0;
    int16_t OwnDeflLimits = 0;
    int16_t SectionKind = 0;
    int16_t SizeIndex = 0;
    int16_t SupportType = 0;    // a SupportKind
    int16_t MomentPosMode = 0;  // 0 mid-span, 1 at MomentPos
    float MomentPos = 0;        // m
    int16_t LoadCount = 0;
    // Load k (1-based) is element k - 1.
    std::array<int16_t, MaxLoads> LoadType{};
    std::array<float, MaxLoads> LoadValue{};
    std::array<std::array<float, 4>, MaxLoads> LoadLengths{};  // Ｌ1..Ｌ4
    std::array<float, MaxLoads> LoadHeight{};

    bool operator==(const BeamRecord&) const = default;
};

struct BeamAuxRecord {
    int32_t TableType = 0;  // 0 旧ＪＩＳ, 1 G3192-2000
    std::array<uint8_t, 160> Reserved{};
    std::array<std::string, 20> ReservedTexts;
    // Not a field of its own in the file: one of ReservedTexts holds it there,
    // and that text is empty here while the record is in memory.
    BeamExtension Extension;
    bool operator==(const BeamAuxRecord&) const = default;
};

struct ProjectHeader {
    std::string VersionText;
    std::string ProductText;
    bool operator==(const ProjectHeader&) const = default;
};

struct ProjectSettings {
    int16_t BeamCount = 0;
    int16_t UnitMode = 0;
    std::string ReportHeading;
    int16_t PageNumbering = 0;  // 1 none, 2 in the footer
    int16_t FirstPageNumber = 0;
    // Not a field of its own in the file: a tagged text among the reserved
    // texts of the auxiliary slots holds it (storage/project_extension_text.h).
    // On: the report ends with the CMQ list of the simple beams.
    bool PrintCmqPage = false;
    bool operator==(const ProjectSettings&) const = default;
};

// Everything a project file holds. Beam n (1-based) is Beams[n - 1].
struct Project {
    ProjectHeader Header;
    ProjectSettings Settings;
    std::array<BeamRecord, MaxBeams> Beams;
    std::array<BeamAuxRecord, MaxBeams> Aux;

    BeamRecord& Beam(int n) { return Beams.at(n - 1); }
    const BeamRecord& Beam(int n) const { return Beams.at(n - 1); }
    BeamAuxRecord& AuxOf(int n) { return Aux.at(n - 1); }
    const BeamAuxRecord& AuxOf(int n) const { return Aux.at(n - 1); }

    bool operator==(const Project&) const = default;
};

struct DefaultsRecord {
    int16_t Reserved1 = 0;
    int32_t IxPercentDefault = 0;
    int32_t ZxPercentDefault = 0;
    int32_t AsxPercentDefault = 0;
    int16_t Reserved2 = 0;
    std::array<uint8_t, 12> Reserved3{};
    float SimpleDeflLong = 0;
    float SimpleDeflShort = 0;
    int32_t SimpleRatioLong = 0;
    int32_t SimpleRatioShort = 0;
    float CantDeflLong = 0;
    float CantDeflShort = 0;
    int32_t CantRatioLong = 0;
    int32_t CantRatioShort = 0;
    int16_t UnitModeDefault = 0;
    std::string ReportHeadingDefault;
    int16_t PageNumberingDefault = 0;
    int16_t FirstPageDefault = 0;
    int16_t DefaultsMarker = 0;
    bool operator==(const DefaultsRecord&) const = default;
};

}  // namespace zolk
