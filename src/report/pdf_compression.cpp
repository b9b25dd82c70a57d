#include "report/pdf_compression.h"

#include <zlib.h>

namespace zolk::report {
namespace {

constexpr int NoScope = -100;
thread_local int scopeLevel = NoScope;

}  // namespace

DeflateLevelScope::DeflateLevelScope(int level) : outer_(scopeLevel) { scopeLevel = level; }
DeflateLevelScope::~DeflateLevelScope() { scopeLevel = outer_; }

int DeflateLevelFor(int asked) { return scopeLevel == NoScope ? asked : scopeLevel; }

}  // namespace zolk::report

// Takes the place of zlib's own deflateInit_ for the whole program (the
// executable's definition comes first for the libraries too). zlib defines it
// as exactly this call of deflateInit2_ with the default window and memory.
extern "C" int deflateInit_(z_streamp stream, int level, const char* version, int streamSize) {
    return deflateInit2_(stream, zolk::report::DeflateLevelFor(level), Z_DEFLATED, MAX_WBITS, 8, Z_DEFAULT_STRATEGY,
                         version, streamSize);
}
