// The beam extension as a project file keeps it: one text among the 20
// reserved texts of the beam's auxiliary slot, which older programs keep as
// read. The text is the tag, the version, a space and a JSON object of the
// fields that differ from their defaults, in a fixed order:
//   ZOLKTAV-EXT/1 {"MomentAtMax":true,"LbGiven":false}
// It is ASCII only, so its CP932 bytes are its characters, far below the
// 65535 bytes a text can hold.
//
// Each field is one entry of the field table in the .cpp (its name, how it is
// written and read); the file reader, the writer and `dump`/`load` all go
// through that table, so a new field is added there and in BeamExtension.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "model/beam_extension.h"
#include "model/records.h"

namespace zolk {

inline constexpr std::string_view BeamExtensionTag = "ZOLKTAV-EXT/";
constexpr int BeamExtensionVersion = 1;

// True when the text is meant as an extension (it starts with the tag),
// whether or not it can be read.
bool IsBeamExtensionText(std::string_view text);

// The text of `ext`; empty when every field holds its default (such a beam
// needs no text at all).
std::string EncodeBeamExtension(const BeamExtension& ext);

// Why an extension text cannot be taken.
enum class BeamExtensionFault { None, Damaged, UnknownVersion };

struct BeamExtensionError {
    BeamExtensionFault fault = BeamExtensionFault::None;
    std::string english;   // "its extension is damaged: ..." for the command line
    std::string japanese;  // one sentence for the windows, without the beam
};

// Reads an extension text into `out` (fields it does not name keep their
// defaults). On a fault `out` is left as it was.
bool DecodeBeamExtension(std::string_view text, BeamExtension& out, BeamExtensionError& error);

// The fields one by one, for `dump` and `load`: the names in their order, and
// the value of each field that is not at its default as a JSON text.
const std::vector<std::string>& BeamExtensionFieldNames();
struct BeamExtensionFieldValue {
    std::string name;
    std::string json;
};
std::vector<BeamExtensionFieldValue> BeamExtensionFields(const BeamExtension& ext);
// Sets field `name` from its JSON text; "null" sets its default. False with
// `error` (English, the value's fault) when the value is not what it takes.
bool SetBeamExtensionField(BeamExtension& ext, std::string_view name, std::string_view json,
                           std::string& error);

// Moves the extension of a slot out of its reserved texts into `Extension`
// (that text becomes empty). A slot in use (its beam within BeamCount) must
// hold at most one extension text, and a readable one; a slot not in use
// carries no meaning and keeps its texts as read. On a fault `aux` is left
// as it was.
bool TakeBeamExtension(BeamAuxRecord& aux, bool inUse, BeamExtensionError& error);

// The reserved texts as the file holds them: for a slot in use every
// extension text is dropped and `Extension`, when not at its defaults, is put
// into the place of the first one, or else into the last empty text; a slot
// not in use keeps its texts and gets its `Extension` the same way only when
// that is not at its defaults (a beam moved out of it). False with `error`
// when no text is free for it.
bool ReservedTextsWithExtension(const BeamAuxRecord& aux, bool inUse,
                                std::array<std::string, 20>& texts, std::string& error);

// The fingerprint of a beam that member conditions are stored with: its
// name, span, support and loads.
uint64_t BeamFingerprint(const BeamRecord& beam);

// Why member conditions cannot go with this beam (English), or "": the beam
// is a cantilever, or a brace is not inside its span.
std::string MemberBeamFault(const MemberConditions& member, const BeamRecord& beam);

// At reading: member conditions stored for another beam (the fingerprint
// differs: an older program changed or replaced it) or that no longer fit it
// are moved to MemberSetAside and not applied. True when that happened.
bool SetAsideForeignMember(BeamAuxRecord& aux, const BeamRecord& beam);

// The note on member conditions set aside, naming the beam; empty texts when
// there are none.
struct MemberSetAsideNote {
    std::string english;
    std::string japanese;
};
MemberSetAsideNote SetAsideNote(const BeamAuxRecord& aux, const BeamRecord& beam, int number);

}  // namespace zolk
