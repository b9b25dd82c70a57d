/*
 * Converts the yes/no settings to and from a tagged, versioned JSON text, and finds or places that
 * text among the reserved texts of the auxiliary slots. One table of fields drives writing,
 * resetting and reading. Taking the text out searches the slots, decodes into a copy of the
 * settings and clears the stored texts only after success. Placing it encodes the settings and
 * fills a free text.
 */
#include "storage/project_extension_text.h"

#include <charconv>

#include "storage/extension_json.h"

namespace zolk {
namespace {

// The fields in the order they are written; each a yes/no of the settings.
struct Field {
    const char* name;
    bool ProjectSettings::*member;
};
// A setting added here is written, reset and read with no other change in this code. The name is
// the key stored in files, so renaming it makes texts already saved unreadable.
constexpr Field Fields[] = {
    {"PrintCmqPage", &ProjectSettings::PrintCmqPage},
};

// The object of yes/no fields the writer makes: {"Name":true,...}.
bool ReadFields(std::string_view s, ProjectSettings& out, std::string& why) {
    // A fault may come after some fields have been set in `out`, so the caller passes a copy and
    // discards it on failure.
    extension_json::Value object;
    extension_json::JsonReader reader(s);
    if (!reader.Document(object)) {
        why = reader.Error();
        return false;
    }
    if (object.kind != extension_json::Value::Kind::Object) {
        why = "its fields are not an object";
        return false;
    }
    for (const auto& [name, value] : object.members) {
        const Field* field = nullptr;
        for (const Field& f : Fields)
            if (name == f.name) field = &f;
        // An unknown name is refused rather than skipped, so no setting is lost silently when the
        // project is saved again.
        if (!field) {
            why = "\"" + name + "\" is not a field of version " + std::to_string(ProjectExtensionVersion);
            return false;
        }
        if (!extension_json::ReadBool(value, out.*field->member, why)) {
            why = name + " " + why;
            return false;
        }
    }
    return true;
}

}  // namespace

bool IsProjectExtensionText(std::string_view text) {
    // substr stops at the end of a shorter text, which then simply compares unequal.
    return text.substr(0, ProjectExtensionTag.size()) == ProjectExtensionTag;
}

std::string EncodeProjectExtension(const ProjectSettings& settings) {
    std::string body;
    for (const Field& f : Fields) {
        if (!(settings.*f.member)) continue;
        // The first field written opens the object and later ones add a comma; the closing brace
        // comes at the return. An empty body therefore means that no field was set.
        body += body.empty() ? "{" : ",";
        body += std::string("\"") + f.name + "\":true";
    }
    if (body.empty()) return "";
    return std::string(ProjectExtensionTag) + std::to_string(ProjectExtensionVersion) + " " + body + "}";
}

bool DecodeProjectExtension(std::string_view text, ProjectSettings& settings, std::string& english,
                            std::string& japanese) {
    auto damaged = [&](const std::string& why) {
        english = "its project settings text is damaged (" + why + ")";
        japanese = "計算書設定の拡張データが壊れています。";
        return false;
    };
    if (!IsProjectExtensionText(text)) return damaged("it does not start with " + std::string(ProjectExtensionTag));
    std::string_view rest = text.substr(ProjectExtensionTag.size());
    const std::size_t space = rest.find(' ');
    // Without a space, find gives npos and this takes the whole rest, so the version is still
    // judged before the missing fields are reported below.
    const std::string_view versionText = rest.substr(0, space);
    int version = 0;
    const auto r = std::from_chars(versionText.data(), versionText.data() + versionText.size(), version);
    // The whole text up to the space must be a number: "1x" stops early, a number too large for
    // int sets ec, and 0 fails the last test.
    if (versionText.empty() || r.ec != std::errc() || r.ptr != versionText.data() + versionText.size() ||
        version < 1)
        return damaged("no version number after the tag");
    if (version != ProjectExtensionVersion) {
        english = "its project settings text is of version " + std::to_string(version) +
                  ", which this program cannot read (it reads version " + std::to_string(ProjectExtensionVersion) +
                  "; a newer program wrote it)";
        japanese = "計算書設定の拡張データの版 " + std::to_string(version) +
                   " はこのプログラムでは読めません（新しい版のプログラムで保存されています）。";
        return false;
    }
    if (space == std::string_view::npos) return damaged("no fields after the version");
    // Decoding works on a copy whose extension fields start as false, because the text names only
    // those that are on. The caller's settings change only once everything has been read.
    ProjectSettings read = settings;
    for (const Field& f : Fields) read.*f.member = false;
    std::string why;
    if (!ReadFields(rest.substr(space + 1), read, why)) return damaged(why);
    settings = read;
    return true;
}

bool TakeProjectExtension(Project& project, std::string& english, std::string& japanese,
                          ProjectExtensionPlace& place) {
    ProjectExtensionPlace found;
    // Searching downwards makes the highest slot win; within a slot the first tagged text is used.
    // Both numbers kept in `found` count from 1, so slot 0 can mean that nothing was found.
    for (int n = MaxBeams; n >= 1 && found.slot == 0; --n) {
        const auto& texts = project.AuxOf(n).ReservedTexts;
        for (std::size_t k = 0; k < texts.size(); ++k)
            if (IsProjectExtensionText(texts[k])) {
                found = {n, static_cast<int>(k) + 1};
                break;
            }
    }
    if (found.slot == 0) return true;
    ProjectSettings settings = project.Settings;
    const std::string& text = project.AuxOf(found.slot).ReservedTexts[static_cast<std::size_t>(found.text - 1)];
    if (!DecodeProjectExtension(text, settings, english, japanese)) {
        place = found;
        return false;
    }
    project.Settings = settings;
    // Copies an older program left behind when it moved slots say no more than this one.
    for (BeamAuxRecord& aux : project.Aux)
        for (std::string& t : aux.ReservedTexts)
            if (IsProjectExtensionText(t)) t.clear();
    return true;
}

bool PlaceProjectExtension(const ProjectSettings& settings, std::array<std::string, 20>& lastSlotTexts,
                           std::string& error) {
    const std::string encoded = EncodeProjectExtension(settings);
    if (encoded.empty()) return true;
    // The test lowers k before the body runs, so an unsigned k visits 19 down to 0 without
    // wrapping inside the loop.
    for (std::size_t k = lastSlotTexts.size(); k-- > 0;)
        if (lastSlotTexts[k].empty()) {
            lastSlotTexts[k] = encoded;
            return true;
        }
    error = "every one of the 20 reserved texts of auxiliary slot " + std::to_string(MaxBeams) +
            " is taken, so the report setting of the CMQ list page has no place";
    return false;
}

}  // namespace zolk
