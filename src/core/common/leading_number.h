// The leading-number conversion of a box text: blanks skipped, optional sign,
// digits with "." as decimal separator, optional exponent; stops at the first
// character that does not fit; no leading number gives 0 ("2.5m" -> 2.5, "m2" -> 0).
#pragma once

#include <string_view>

namespace zolk {

double LeadingNumber(std::string_view text);

// The same in single precision, as the records hold it; a magnitude beyond
// single precision gives an infinity of its sign.
float LeadingSingle(std::string_view text);

// True when the text is blank or holds one number in the form above with
// nothing but blanks around it. A box that takes a number refuses any other
// text: "5,000" or "7,2" would read as 5 and 7.
bool IsPlainNumberText(std::string_view text);

}  // namespace zolk
