// The rule of texts typed into the member name box: only characters the project
// file (CP932) can store, and at most 18 characters as typed. A name set by the
// program (an older file may hold a longer one) is shown whole and not cut.
#pragma once

#include <string>
#include <string_view>

namespace zolk {

// The characters Linux input methods type where CP932 has a look-alike of its
// own (wave dash U+301C -> U+FF5E, minus U+2212 -> U+FF0D, ...) replaced by
// the CP932 form.
std::string ToCp932Forms(std::string_view utf8);

// True when every character of the text has a CP932 code.
bool StorableInCp932(std::string_view utf8);

// Number of characters (code points) of a UTF-8 text.
std::size_t CharacterCount(std::string_view utf8);

// What the beam list shows of a member name: at most the name box's 18
// characters. An older file may hold a longer name (up to 65535 bytes); the
// list shows its start and the box the whole name, which stays stored.
inline constexpr std::size_t BeamListNameLength = 18;
std::string BeamListName(std::string_view name);

enum class NameEditVerdict {
    Accepted,     // keep the text as typed
    Substituted,  // keep `accepted` (look-alikes replaced)
    NotStorable,  // refuse: back to `before`, with a note
    TooLong,      // refuse: back to `before` (typing beyond 18 characters)
};

inline constexpr std::string_view NotStorableNote =
    "この文字はデータファイルに保存できないため、入力できません。";

// Judges an edit of the name box from `before` to `after`. A text that grows
// beyond `maxLength` characters is refused; one that was already longer may
// shrink or keep its length.
NameEditVerdict ReviewNameEdit(std::string_view before, std::string_view after, std::size_t maxLength,
                               std::string& accepted);

}  // namespace zolk
