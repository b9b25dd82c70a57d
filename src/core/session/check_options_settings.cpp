/*
 * Turns the check options into the form the settings file keeps and back, and stores single
 * settings there. A store locks the file, reads all of it, replaces one member and writes the
 * whole back, so settings it was not asked about survive.
 */
#include "session/check_options_settings.h"

#include "storage/settings_merge.h"

namespace zolk {

CheckOptions CheckOptionsFromSettings(const CheckOptionSettings& settings) {
    CheckOptions o;
    // Any number but 1 reads as the classic rule, so a value not known here still gives a usable
    // choice.
    o.fbRule = settings.FbRule == 1 ? FbRule::Aij2005 : FbRule::Classic;
    o.thickPlateF = settings.ThickPlateF;
    o.siCodeF = settings.SiCodeF;
    return o;
}

CheckOptionSettings SettingsFromCheckOptions(const CheckOptions& options) {
    CheckOptionSettings s;
    s.FbRule = options.fbRule == FbRule::Aij2005 ? 1 : 0;
    s.ThickPlateF = options.thickPlateF;
    s.SiCodeF = options.siCodeF;
    return s;
}

FileResult StoreCheckOptions(const std::string& path, const CheckOptions& options) {
    // Under the lock that the other writers of the settings file take.
    ProgramFileLock lock(path);
    SettingsData data;
    // An unreadable file is not overwritten with an empty history.
    FileResult read = ReadSettingsFile(path, data);
    if (!read) return read;
    data.CheckOptions = SettingsFromCheckOptions(options);
    return WriteSettingsFile(path, data);
}

FileResult StoreLiveResults(const std::string& path, bool on) {
    ProgramFileLock lock(path);
    SettingsData data;
    FileResult read = ReadSettingsFile(path, data);
    if (!read) return read;
    data.LiveResults = on;
    return WriteSettingsFile(path, data);
}

}  // namespace zolk
