// libcups, loaded the first time the program prints or asks CUPS about a
// printer, so that a run that never prints pays nothing for it at start-up.
#pragma once

#include <cups/cups.h>

namespace zolk::ui {

struct CupsLibrary {
    decltype(&cupsGetDests2) getDests2 = nullptr;
    decltype(&cupsGetDest) getDest = nullptr;
    decltype(&cupsGetOption) getOption = nullptr;
    decltype(&cupsFreeDests) freeDests = nullptr;
    decltype(&cupsAddOption) addOption = nullptr;
    decltype(&cupsFreeOptions) freeOptions = nullptr;
    decltype(&cupsPrintFile2) printFile2 = nullptr;
    decltype(&cupsLastErrorString) lastErrorString = nullptr;
};

// The library's functions, or nullptr when libcups.so.2 cannot be loaded.
const CupsLibrary* Cups();

}  // namespace zolk::ui
