/*
 * Binds the CUPS functions at run time instead of linking to them. Cups() calls Load once, which
 * opens the library and fills a static table through Resolve; callers get the whole table or
 * nullptr.
 */
#include "report_window/cups_library.h"

#include <dlfcn.h>

namespace zolk::ui {
namespace {

template <typename F>
bool Resolve(void* handle, const char* name, F& out) {
    out = reinterpret_cast<F>(dlsym(handle, name));
    return out != nullptr;
}

CupsLibrary* Load() {
    void* handle = dlopen("libcups.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!handle) return nullptr;
    static CupsLibrary lib;
    // The chain stops at the first name not found, and a partly filled table is not handed out.
    const bool all = Resolve(handle, "cupsGetDests2", lib.getDests2) && Resolve(handle, "cupsGetDest", lib.getDest) &&
                     Resolve(handle, "cupsGetOption", lib.getOption) &&
                     Resolve(handle, "cupsFreeDests", lib.freeDests) &&
                     Resolve(handle, "cupsAddOption", lib.addOption) &&
                     Resolve(handle, "cupsFreeOptions", lib.freeOptions) &&
                     Resolve(handle, "cupsPrintFile2", lib.printFile2) &&
                     Resolve(handle, "cupsLastErrorString", lib.lastErrorString);
    // The library stays loaded for the rest of the run.
    return all ? &lib : nullptr;
}

}  // namespace

const CupsLibrary* Cups() {
    // The static keeps a failure too: after one nullptr there is no second attempt in the same
    // run.
    static const CupsLibrary* lib = Load();
    return lib;
}

}  // namespace zolk::ui
