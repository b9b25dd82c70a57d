// A project as JSON, for `zolktav-cli dump` and `load`:
//   {"header": {...}, "settings": {...}, "beams": [50 slots], "aux": [50 slots]}
// with the field names of the records. Nothing is lost on the way:
// - a float is written in the shortest decimal that reads back as the same float,
//   a double likewise; a value that is not finite (or any value, when read) may be
//   given by its bits as {"float": "7fc00000"} or {"double": "7ff8000000000000"};
// - a text is a UTF-8 string, or {"bytes": "<hex>"} when its CP932 bytes are not
//   plain CP932;
// - the 160 reserved bytes of an auxiliary slot are a hex string.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "model/records.h"

namespace zolk::cli {

using Json = nlohmann::ordered_json;

Json ProjectToJson(const Project& project);

// Reads a JSON document with the memory it takes bounded by its size: a document
// with more values, members, elements or nesting than any project has is refused
// as soon as it shows so, long before it fills the memory. False with `error`
// naming the place and the fault ("header: number overflow parsing '1e400'").
bool ParseProjectJson(std::string_view text, Json& out, std::string& error);

// Fills `out` from `json`. Every field must be there with its type and range;
// otherwise returns false and `errors` names each fault by its place
// ("beams[3].Span: missing"). `out` is changed only on success.
bool ProjectFromJson(const Json& json, Project& out, std::vector<std::string>& errors);

// The JSON text, two spaces per level, arrays of plain values on one line. Real
// numbers are written in their shortest round-trip form and always carry a "." or
// an exponent, so that they read back as real numbers (-0.0 keeps its sign).
std::string JsonText(const Json& json);

// Hands the text JsonText(ProjectToJson(project)) gives to `sink` piece by
// piece; false as soon as the sink returns false.
bool WriteProjectJson(const Project& project, const std::function<bool(std::string_view)>& sink);

// The number a float is written as, and the float such a number reads back as.
double FloatAsJsonNumber(float value);
// False when the number lies outside the range of a float.
bool JsonNumberAsFloat(double number, float& value);

}  // namespace zolk::cli
