/*
 * Runs the commands on the open project and keeps its input binding, undo steps and modified mark
 * in step with each other. A public command takes a ChangeHold and calls its Do function, which
 * checks first, captures an undo step where the change can be undone, writes into state_ and
 * returns what changed. Those changes gather in pending_ and reach the subscribers when the
 * outermost hold ends. Whether the project counts as modified follows from typed edits, from the
 * revision compared with the saved one, and from changes that no undo step holds. Checks are read
 * through a cache that compares its inputs by value, so commands need not tell it what they
 * changed.
 */
#include "session/project_session.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "common/path_utils.h"
#include "draft/box_values.h"
#include "draft/draft_check.h"
#include "draft/input_check.h"
#include "draft/load_line.h"
#include "model/units.h"
#include "session/files_in_use.h"
#include "session/record_transfer.h"
#include "session/check_options_settings.h"
#include "storage/beam_extension_text.h"
#include "storage/defaults_check.h"
#include "storage/settings_merge.h"
#include "storage/project_file.h"

namespace zolk {

namespace {

CommandResult Refused(Outcome outcome) {
    CommandResult r;
    r.outcome = outcome;
    return r;
}

CommandResult InputRefused(const DraftFault& fault) {
    CommandResult r = Refused(Outcome::InputFault);
    r.inputFault = fault;
    return r;
}

CommandResult StoreRefused(std::string message) {
    CommandResult r = Refused(Outcome::StoreFault);
    r.message = std::move(message);
    return r;
}

CommandResult Done(const Changes& changes) {
    CommandResult r;
    r.changes = changes;
    return r;
}

}  // namespace

// Flags are only added here, so a command that runs another one keeps what both changed.
Changes& Changes::operator|=(const Changes& o) {
    clearInput |= o.clearInput;
    shownBeam |= o.shownBeam;
    list |= o.list;
    modified |= o.modified;
    title |= o.title;
    commands |= o.commands;
    inputUnit |= o.inputUnit;
    commandState |= o.commandState;
    binding |= o.binding;
    return *this;
}

// The count is part of the project's settings, which may come from a file, so it is clamped before
// it bounds loops over the slots: a stored -3 counts as 0.
int ProjectSession::BeamCount() const { return std::clamp<int>(state_.project.Settings.BeamCount, 0, MaxBeams); }

std::string ProjectSession::DisplayName() const {
    if (state_.CurrentFile == NewProjectName) return std::string(NewProjectName);
    return FileNameOfPath(state_.CurrentFile).value_or(state_.CurrentFile);
}

// Detached wins over a valid CurrentBeam: after the input is cleared the number still points at a
// stored beam, but the input no longer belongs to it. In a project without beams CurrentBeam is 1,
// fails the range test, and the input is blank.
InputBinding ProjectSession::Binding() const {
    if (detached_) return InputBinding::Detached;
    const int n = state_.CurrentBeam;
    return n >= 1 && n <= BeamCount() ? InputBinding::StoredBeam : InputBinding::Blank;
}

bool ProjectSession::MessageSuppression(int index) const {
    if (index < 0 || index > 1) return false;
    return state_.MessageSuppression[static_cast<std::size_t>(index)] != 0;
}

ReportSettings ProjectSession::ReportSettingsOfProject() const {
    const ProjectSettings& s = state_.project.Settings;
    ReportSettings r;
    r.heading = s.ReportHeading;
    r.pageNumbering = s.PageNumbering;
    r.firstPageNumber = s.FirstPageNumber;
    r.printCmqPage = s.PrintCmqPage;
    return r;
}

Changes ProjectSession::SetMessageSuppression(int index, bool on) {
    if (index < 0 || index > 1) return {};
    state_.MessageSuppression[static_cast<std::size_t>(index)] = on ? 1 : 0;
    return {};
}

// Takes the unit alone: no undo step, no new revision and no converted loads, unlike
// DoSetInputUnit. UnitMode is encoded again because the project keeps both units in that one
// value.
Changes ProjectSession::DoTakeInputUnit(int unit) {
    if (unit != ConventionalUnits && unit != SiUnits) return {};
    state_.InputUnit = static_cast<int16_t>(unit);
    state_.project.Settings.UnitMode = EncodeUnitMode(state_.InputUnit, state_.OutputUnit);
    return {};  // the option group the program set shows it already
}

Changes ProjectSession::DoSetOutputUnit(int unit, bool markChange) {
    if (unit != ConventionalUnits && unit != SiUnits) return {};
    const bool changed = unit != state_.OutputUnit;
    state_.OutputUnit = static_cast<int16_t>(unit);
    state_.project.Settings.UnitMode = EncodeUnitMode(state_.InputUnit, state_.OutputUnit);
    // An undo step does not hold the output unit, so the change is noted as one that undoing
    // cannot take back.
    if (changed && markChange) return NoteProjectChange();
    return {};
}

Changes ProjectSession::DoTakeDefaultUnits() {
    // The project's unit mode is left as it is: the next unit choice writes it.
    DecodeUnitMode(state_.defaults.UnitModeDefault, state_.InputUnit, state_.OutputUnit);
    return {};  // the option groups the area resets show them
}

Changes ProjectSession::SetSectionKind(int kind) {
    if (kind < KindNarrow || kind > KindDirect) return {};
    state_.CurrentSectionKind = static_cast<int16_t>(kind);
    return {};
}

Changes ProjectSession::SetJisTableType(int type, const std::string& tableFolder) {
    if (type < 0 || type > 1) return {};
    state_.JisTableType = static_cast<int16_t>(type);
    // The tables in memory belong to one table type and must be read again with the new one.
    LoadSectionTables(tableFolder);
    return {};
}

void ProjectSession::LoadSectionTables(const std::string& tableFolder) {
    // Without zolk:: the name would find this member function instead of the free one.
    tables_ = zolk::LoadSectionTables(tableFolder, state_.JisTableType);
}

void ProjectSession::LoadSteelGrades(const std::string& tableFolder) { grades_ = LoadSteelGradeTable(tableFolder); }

Changes ProjectSession::SetCurrentLoadType(int type) {
    if (type < 1 || type > 6) return {};
    state_.CurrentLoadType = static_cast<int16_t>(type);
    return {};
}

Changes ProjectSession::SetDataFolder(const std::string& folder) {
    state_.DataFolder = folder;
    return {};
}

Changes ProjectSession::DoSetReportSettings(const ReportSettings& settings) {
    ProjectSettings& s = state_.project.Settings;
    const ProjectSettings before = s;
    s.ReportHeading = settings.heading;
    s.PageNumbering = settings.pageNumbering;
    s.FirstPageNumber = settings.firstPageNumber;
    s.PrintCmqPage = settings.printCmqPage;
    // Taking over the same values again leaves the modified mark and the revision alone.
    if (s == before) return {};
    return NoteProjectChange();
}

FileResult ProjectSession::SetDefaults(const DefaultsRecord& d, const std::string& path) {
    state_.defaults = d;
    defaultsChanged_ = true;
    // The merge takes the file's value for every field this run did not change.
    const FileResult written = MergeAndWriteDefaultsFile(path, defaultsBase_, state_.defaults);
    // The base moves on only after a successful write. After a failed one the new defaults still
    // hold for this run, and the next merge still sees their fields as changed here.
    if (written) defaultsBase_ = state_.defaults;
    return written;
}

// Only the values in memory are replaced. defaultsBase_ stays as it is, so the next merge counts
// the repaired fields as changes of this run. The names of the replaced fields go back to the
// caller.
std::vector<std::string> ProjectSession::RepairDefaults() {
    std::vector<std::string> fields = ReplaceUnusableDefaults(state_.defaults);
    if (!fields.empty()) defaultsChanged_ = true;
    return fields;
}

// Sets the options that new projects start with; the open project's checkOptions_ are not touched.
// The file is written only when one of the three differs and there is a settings path. The choice
// holds for this run even when the write fails, and the result tells the caller about it.
FileResult ProjectSession::SetIniCheckOptions(const CheckOptions& chosen) {
    const bool changed = chosen.fbRule != iniCheckOptions_.fbRule || chosen.thickPlateF != iniCheckOptions_.thickPlateF ||
                         chosen.siCodeF != iniCheckOptions_.siCodeF;
    FileResult stored = FileResult::Ok();
    if (changed && !state_.IniPath.empty()) stored = StoreCheckOptions(state_.IniPath, chosen);
    iniCheckOptions_.fbRule = chosen.fbRule;
    iniCheckOptions_.thickPlateF = chosen.thickPlateF;
    iniCheckOptions_.siCodeF = chosen.siCodeF;
    return stored;
}

void ProjectSession::SetProgramFiles(const std::string& settingsPath, const std::string& defaultsPath) {
    state_.IniPath = settingsPath;
    state_.DefaultsPath = defaultsPath;
}

// Base and working copy start equal, so a later merge counts as changed only what this run
// changed.
void ProjectSession::TakeDefaults(const DefaultsRecord& defaults) {
    state_.defaults = defaults;
    defaultsBase_ = defaults;
}

void ProjectSession::UseSectionTables(SectionTables tables) { tables_ = std::move(tables); }
void ProjectSession::UseSteelGrades(SteelGradeTable grades) { grades_ = std::move(grades); }
void ProjectSession::UsePlateStrengths(PlateStrengthTable plates) { plateStrengths_ = std::move(plates); }

void ProjectSession::TakeIniCheckOptions(const CheckOptions& options) {
    checkOptions_ = options;
    iniCheckOptions_ = options;
}

bool ProjectSession::ShowsStoredBeam() const { return Binding() == InputBinding::StoredBeam; }

std::string ProjectSession::NameAndNumber() const {
    const int n = state_.CurrentBeam;
    // The limit is MaxBeams and not the beam count, so a slot behind the last beam can be named
    // too; a number outside the slots gives an empty name.
    const std::string name = n >= 1 && n <= MaxBeams ? state_.project.Beam(n).MemberName : std::string();
    return "[ " + name + " ] (Data No." + std::to_string(n) + ")";
}

EnabledCommands ProjectSession::Enabled(bool loadEditing) const {
    EnabledCommands e;
    const bool beams = BeamCount() > 0;
    e.report = !loadEditing;
    e.check = !loadEditing;
    // There must be a stored beam for the input to change.
    e.change = !loadEditing && ShowsStoredBeam();
    e.listCommands = beams;
    e.save = beams;
    return e;
}

// Tells what has to happen to typed edits before the input shows something else. A detached input
// has no stored beam to go into, so leaving it means dropping it.
LeaveStep ProjectSession::PlanLeave() const {
    if (!inputEdited_) return LeaveStep::Free;
    return detached_ ? LeaveStep::DropDetached : LeaveStep::StoreEdits;
}

// Typing does not move the revision: the edits lie outside the project until they are stored, and
// dropping them can clear the mark again. Only the first edit of an unmarked project reports a
// change, as later ones find modified_ set.
Changes ProjectSession::DoNoteInputEdit() {
    Changes c;
    c.modified = c.title = !modified_;
    modified_ = true;
    inputEdited_ = true;
    return c;
}

// For changes that Capture does not hold, such as the report settings. outsideChange_ keeps the
// project marked even when undo brings back the saved revision; a save, MarkClean or another
// project clears it.
Changes ProjectSession::DoNoteProjectChange() {
    outsideChange_ = true;
    return ProjectChanged();
}

Changes ProjectSession::ProjectChanged() {
    // A number is not given out twice, while undo sets revision_ back to an older one. Saved at 4,
    // undone to 3 and changed again, the project gets 5; counting on from 3 would give 4 and pass
    // for the saved state.
    revision_ = ++lastRevision_;
    Changes c;
    c.modified = c.title = !modified_;
    modified_ = true;
    return c;
}

// The undo steps stay, unlike in ForgetSteps: savedRevision_ remembers this point, and undoing a
// later step back to it clears the mark again.
Changes ProjectSession::DoMarkClean() {
    Changes c;
    c.modified = c.title = modified_;
    modified_ = inputEdited_ = false;
    savedRevision_ = revision_;
    outsideChange_ = false;
    return c;
}

// Holds for one save: DoSaveProject uses the flag up when it writes, and after a successful write
// leaves the input marked as edited. Opening or starting a project drops it.
Changes ProjectSession::KeepInputMarked() {
    keepMarkedOnSave_ = true;
    return {};
}

CommandResult ProjectSession::CheckInput(const BeamDraft& input) const {
    const DraftFault fault = CheckDraft(input);
    if (fault.StopsStore()) return InputRefused(fault);
    const int line = CheckLoadExtents(SpanValue(input.Span), input.Loads);
    if (line > 0) return StoreRefused(LoadExtentsMessage(line, input.Loads[static_cast<std::size_t>(line - 1)]));
    return Done({});
}

Changes ProjectSession::ShownChanges() {
    Changes c;
    c.shownBeam = c.list = c.commands = true;
    return c;
}

// Stores the input as a new beam behind the last one and shows it. The steps that can refuse come
// first, and the beam count is raised only after the store succeeded, so a refused input adds no
// beam.
CommandResult ProjectSession::DoAddBeam(const BeamDraft& input, bool nameMissingAgreed) {
    const int count = BeamCount();
    if (count >= MaxBeams) return Refused(Outcome::Full);
    const DraftFault fault = CheckDraft(input);
    if (fault.StopsStore()) {
        // The input was meant as a new beam: a later switch must not write it
        // into the current one without asking.
        detached_ = true;
        CommandResult refused = InputRefused(fault);
        refused.changes.binding = true;
        return refused;
    }
    // This is a question more than a fault: the same call with nameMissingAgreed set goes on with
    // the blank name.
    if (IsBlankText(input.MemberName) && !nameMissingAgreed) return Refused(Outcome::NameMissing);
    // Captured before the store writes into the slot, but remembered only after it succeeded:
    // Remember empties the redo list, and a refused input must not cost those steps.
    UndoStep before = Capture();
    // The slot may hold a deleted beam: the new beam is built from an empty one.
    const StoreOutcome stored = StoreInputInBeam(state_, grades_, input, count + 1, false, true);
    if (!stored.ok) return StoreRefused(stored.message);
    state_.project.AuxOf(count + 1).Extension.CheckOptions = StoredCheckOptions(checkOptions_);
    Remember(std::move(before));
    // The count has to rise before ShowBeam, which refuses a number above it. With 7 beams the new
    // one is stored in slot 8, and 8 is out of range until this line.
    state_.project.Settings.BeamCount = static_cast<int16_t>(count + 1);
    Changes c = ProjectChanged();
    c |= ShowBeam(count + 1).changes;
    c.clearInput = true;
    return Done(c);
}

CommandResult ProjectSession::DoDeleteBeam() {
    const int count = BeamCount();
    if (count == 0) return Refused(Outcome::Nothing);
    Remember(Capture());
    inputEdited_ = false;
    Changes c = ProjectChanged();
    c.clearInput = true;
    c.list = c.commands = true;
    const int current = state_.CurrentBeam;
    if (current >= 1 && current <= count) {
        // Beams behind the deleted one move up a slot, each with its auxiliary record: deleting 2
        // of 4 copies 3 to 2, then 4 to 3, and frees slot 4. The ascending order matters, as a
        // descending one would overwrite beams before they were copied.
        for (int i = current + 1; i <= count; ++i) {
            state_.project.Beam(i - 1) = state_.project.Beam(i);
            state_.project.AuxOf(i - 1) = state_.project.AuxOf(i);
        }
        // The last slot keeps its content with no loads, but no extension: the
        // original's 梁追加 writes only TableType into its auxiliary record, and a
        // new beam there must not take over member conditions or options.
        state_.project.Beam(count).LoadCount = 0;
        state_.project.AuxOf(count).Extension = BeamExtension{};
    }
    const int left = count - 1;
    state_.project.Settings.BeamCount = static_cast<int16_t>(left);
    if (left > 0) {
        // The number stays where it can and then shows the beam that moved up. After deleting 4 of
        // 4 it steps back to 3.
        if (left < state_.CurrentBeam) state_.CurrentBeam = static_cast<int16_t>(left);
        c |= ShowBeam(state_.CurrentBeam).changes;
        return Done(c);
    }
    // ShowBeam would refuse here, so the state of an empty project is set directly; Binding() then
    // answers Blank.
    detached_ = false;
    state_.CurrentBeam = 1;
    return Done(c);
}

CommandResult ProjectSession::DoClearInput() {
    // Only leaving a stored beam can be undone; typed input is not kept.
    if (ShowsStoredBeam()) Remember(Capture());
    inputEdited_ = false;
    detached_ = true;
    Changes c = MarkFromState();
    c.clearInput = true;
    return Done(c);
}

CommandResult ProjectSession::DoStoreInput(const BeamDraft& input) {
    // A blank or detached input has no record to change.
    if (!ShowsStoredBeam()) return Refused(Outcome::Nothing);
    const DraftFault fault = CheckDraft(input);
    if (fault.StopsStore()) return InputRefused(fault);
    UndoStep before = Capture();
    // The last argument is false because this beam's own record is changed, where DoAddBeam starts
    // from an empty one.
    const StoreOutcome stored = StoreInputInBeam(state_, grades_, input, state_.CurrentBeam, false, false);
    if (!stored.ok) return StoreRefused(stored.message);
    Remember(std::move(before));
    inputEdited_ = false;
    Changes c = ProjectChanged();
    c.list = true;  // the member name may have changed
    return Done(c);
}

Changes ProjectSession::DoDropInput() {
    inputEdited_ = false;
    return MarkFromState();
}

// Works the modified mark out from its three sources instead of just clearing it. Callers reset
// inputEdited_ first, or the dropped edits would still count. The flags are set only when the mark
// turns over.
Changes ProjectSession::MarkFromState() {
    // Dropped edits leave the project as the last save wrote it, or not.
    const bool now = inputEdited_ || revision_ != savedRevision_ || outsideChange_;
    Changes c;
    c.modified = c.title = now != modified_;
    modified_ = now;
    return c;
}

// Binds the input to a stored beam and gives up typed edits without asking; a caller that wants to
// keep them stores them first, as PlanLeave tells it.
CommandResult ProjectSession::DoShowBeam(int number) {
    if (number < 1 || number > BeamCount()) return Refused(Outcome::Nothing);
    detached_ = false;
    inputEdited_ = false;
    const Changes marks = MarkFromState();
    state_.CurrentBeam = static_cast<int16_t>(number);
    const int lastType = FillLoadList(state_.project.Beam(number)).lastType;
    // A lastType of 0 leaves the load type as it was chosen before.
    if (lastType > 0) state_.CurrentLoadType = static_cast<int16_t>(lastType);
    Changes c = ShownChanges();
    c |= marks;
    return Done(c);
}

// With five beams read and three slots free the answer is three, and the first three of the file
// are taken.
int ProjectSession::BeamsThatFit(const BeamCsvRead& read) const {
    return std::min<int>(static_cast<int>(read.beams.size()), MaxBeams - BeamCount());
}

CommandResult ProjectSession::DoAppendBeams(const BeamCsvRead& read) {
    // The loads are copied without conversion, so beams given in the other unit are refused as a
    // whole.
    if (read.inputUnit != state_.InputUnit) return StoreRefused(BeamCsvUnitMessage(read.inputUnit, state_.InputUnit));
    const int count = BeamCount();
    const int added = BeamsThatFit(read);
    // Tested before the free slots: an empty read also gives added == 0 and would otherwise be
    // reported as a full project.
    if (read.beams.empty()) return Refused(Outcome::Nothing);
    if (added <= 0) return Refused(Outcome::Full);
    Remember(Capture());
    for (int i = 0; i < added; ++i) {
        state_.project.Beam(count + 1 + i) = read.beams[static_cast<std::size_t>(i)].beam;
        state_.project.AuxOf(count + 1 + i) = read.beams[static_cast<std::size_t>(i)].aux;
        // New beams of the project: its check options.
        state_.project.AuxOf(count + 1 + i).Extension.CheckOptions = StoredCheckOptions(checkOptions_);
    }
    state_.project.Settings.BeamCount = static_cast<int16_t>(count + added);
    Changes c = ProjectChanged();
    c.list = c.commands = true;
    // A project that had no beams shows its first one, as reading a project does.
    if (count == 0 && !inputEdited_) c |= ShowBeam(1).changes;
    return Done(c);
}

// A negative direction swaps with the beam before, any other with the one behind: beam 3 moved by
// -1 becomes beam 2. The view follows the moved beam to its new number, and a move past either end
// is refused.
CommandResult ProjectSession::DoMoveBeam(int direction) {
    const int count = BeamCount();
    const int current = state_.CurrentBeam;
    const int other = current + (direction < 0 ? -1 : 1);
    if (count == 0 || current < 1 || current > count || other < 1 || other > count) return Refused(Outcome::Nothing);
    if (inputEdited_) return Refused(Outcome::Nothing);  // leave the input first
    Remember(Capture());
    std::swap(state_.project.Beam(current), state_.project.Beam(other));
    std::swap(state_.project.AuxOf(current), state_.project.AuxOf(other));
    Changes c = ProjectChanged();
    c |= ShowBeam(other).changes;
    return Done(c);
}

// Joins the names of the options that are on with "・" and sets them in brackets. The classic rule
// counts as off, and with nothing on the text is empty, without brackets.
std::string CheckOptionsCaption(const CheckOptions& o) {
    std::string on;
    auto add = [&](const char* what) { on += (on.empty() ? "" : "・") + std::string(what); };
    if (o.fbRule == FbRule::Aij2005) add("横座屈2005年版規準式");
    if (o.thickPlateF) add("板厚40mm超のF値低減");
    if (o.siCodeF) add("SI単位のF値を告示値");
    return on.empty() ? on : "［計算条件: " + on + "］";
}

// Beams carry their check options in their own extension, so the project's choice is written into
// each stored beam, over options a beam had of its own. When none differs, or there are no beams,
// only the title is told and no undo step is made.
Changes ProjectSession::DoSetProjectCheckOptions(const CheckOptions& chosen) {
    checkOptions_.fbRule = chosen.fbRule;
    checkOptions_.thickPlateF = chosen.thickPlateF;
    checkOptions_.siCodeF = chosen.siCodeF;
    const BeamCheckOptions stored = StoredCheckOptions(checkOptions_);
    bool differs = false;
    for (int n = 1; n <= BeamCount(); ++n) differs |= state_.project.AuxOf(n).Extension.CheckOptions != stored;
    Changes c;
    c.title = true;
    if (!differs) return c;
    Remember(Capture());
    for (int n = 1; n <= BeamCount(); ++n) state_.project.AuxOf(n).Extension.CheckOptions = stored;
    c |= ProjectChanged();
    c.commands = true;
    return c;
}

// After opening or undoing, checkOptions_ comes from beam 1, so the other beams are then compared
// with that one.
bool ProjectSession::BeamHasOwnCheckOptions(int number) const {
    if (number < 1 || number > BeamCount()) return false;
    return state_.project.AuxOf(number).Extension.CheckOptions != StoredCheckOptions(checkOptions_);
}

Changes ProjectSession::DoSetNoCalc(bool on) {
    if (!ShowsStoredBeam()) return {};
    int16_t& stored = state_.project.Beam(state_.CurrentBeam).NoCalc;
    // Any stored number but 0 counts as on, so a -1 is left as it is when on is asked for. The
    // flag goes straight into the record; typed edits are neither stored nor dropped by it.
    if ((stored != 0) == on) return {};
    Remember(Capture());
    stored = on ? 1 : 0;
    Changes c = ProjectChanged();
    c.commands = true;  // there is a step to undo
    return c;
}

namespace {

void ScaleLoads(BeamRecord& beam, BeamExtension& extension, double factor) {
    // Member conditions stored with this beam stay its own after the change.
    const bool ownMember = extension.Member && extension.MemberBeam == BeamFingerprint(beam);
    const int count = std::clamp<int>(beam.LoadCount, 0, MaxLoads);
    for (int k = 0; k < count; ++k) {
        float& value = beam.LoadValue[static_cast<std::size_t>(k)];
        // The product is formed in double and rounded to float once: 2 tf becomes 19.6133 kN.
        value = static_cast<float>(static_cast<double>(value) * factor);
    }
    if (!extension.Member) return;
    // Moments take the same factor as forces, as no length is converted here. Either set may be
    // absent.
    for (auto* moments : {&extension.Member->LongEndMoments, &extension.Member->SeismicEndMoments}) {
        if (*moments) {
            for (double& m : **moments) m *= factor;
        }
    }
    // Renewed only when it matched before scaling. Renewing it in every case would make conditions
    // that did not belong to this beam pass for its own.
    if (ownMember) extension.MemberBeam = BeamFingerprint(beam);
}

}  // namespace

// Without convertLoads the numbers stay and are read in the new unit, so 5 tf becomes 5 kN; with
// it, 5 tf becomes 49.03325 kN. Both ways make an undo step, as the step holds the beams and the
// input unit.
Changes ProjectSession::DoSetInputUnit(int unit, bool convertLoads) {
    if (unit != ConventionalUnits && unit != SiUnits) return {};
    if (unit == state_.InputUnit) return {};
    Remember(Capture());
    if (convertLoads) {
        constexpr double g = 9.80665;  // kgf -> N, tf -> kN
        const double factor = unit == SiUnits ? g : 1.0 / g;
        for (int n = 1; n <= BeamCount(); ++n) ScaleLoads(state_.project.Beam(n), state_.project.AuxOf(n).Extension, factor);
    }
    state_.InputUnit = static_cast<int16_t>(unit);
    state_.project.Settings.UnitMode = EncodeUnitMode(state_.InputUnit, state_.OutputUnit);
    Changes c = ProjectChanged();
    c.inputUnit = c.commands = true;
    // The shown beam's loads are shown again in the new unit; edits in the area stay as typed.
    if (convertLoads && ShowsStoredBeam() && !inputEdited_) c |= ShowBeam(state_.CurrentBeam).changes;
    return c;
}

// Copies all slots, those behind the last beam included, because adding and deleting beams write
// there too. The output unit, the report settings and texts not yet stored are not part of a step.
ProjectSession::UndoStep ProjectSession::Capture() const {
    UndoStep step;
    step.beams = state_.project.Beams;
    step.aux = state_.project.Aux;
    step.beamCount = state_.project.Settings.BeamCount;
    step.currentBeam = state_.CurrentBeam;
    step.inputUnit = state_.InputUnit;
    step.detached = detached_;
    step.revision = revision_;
    return step;
}

// Takes a step captured before the change. The redo steps led on from a state that this change
// leaves, so they are dropped, and beyond MaxUndoSteps the oldest step goes first.
void ProjectSession::Remember(UndoStep step) {
    undo_.push_back(std::move(step));
    if (undo_.size() > MaxUndoSteps) undo_.pop_front();
    redo_.clear();
}

// Puts a step back for both undo and redo. Typed edits are given up, and the revision returns with
// the beams, so reaching the saved state clears the mark unless an outside change is still
// unsaved.
Changes ProjectSession::Restore(const UndoStep& step) {
    state_.project.Beams = step.beams;
    state_.project.Aux = step.aux;
    state_.project.Settings.BeamCount = step.beamCount;
    state_.CurrentBeam = step.currentBeam;
    revision_ = step.revision;
    const bool unitBack = state_.InputUnit != step.inputUnit;
    state_.InputUnit = step.inputUnit;
    // UnitMode holds both units: the input unit comes from the step, the output unit stays as it
    // is now.
    state_.project.Settings.UnitMode = EncodeUnitMode(state_.InputUnit, state_.OutputUnit);
    // The project's options follow its beams back (計算条件 is a step too).
    if (BeamCount() > 0) {
        const CheckOptions back = CheckOptionsOfStored(state_.project.AuxOf(1).Extension.CheckOptions);
        checkOptions_.fbRule = back.fbRule;
        checkOptions_.thickPlateF = back.thickPlateF;
        checkOptions_.siCodeF = back.siCodeF;
    }
    inputEdited_ = false;
    modified_ = revision_ != savedRevision_ || outsideChange_;
    Changes c;
    c.clearInput = c.list = c.modified = c.title = c.commands = true;
    c.inputUnit = unitBack;
    detached_ = step.detached;
    // ShowBeam binds the input to the beam; a detached step stays detached.
    if (!step.detached && ShowsStoredBeam()) c |= ShowBeam(state_.CurrentBeam).changes;
    return c;
}

// For when another project takes the place of this one, whose beams the steps hold. The present
// revision becomes the saved one, so the new project starts unmarked.
void ProjectSession::ForgetSteps() {
    undo_.clear();
    redo_.clear();
    savedRevision_ = revision_;
    outsideChange_ = false;
}

CommandResult ProjectSession::DoUndo() {
    if (undo_.empty()) return Refused(Outcome::Nothing);
    // Pushed directly, since Remember would empty the redo list that this step is meant for.
    redo_.push_back(Capture());
    const UndoStep step = std::move(undo_.back());
    undo_.pop_back();
    return Done(Restore(step));
}

CommandResult ProjectSession::DoRedo() {
    if (redo_.empty()) return Refused(Outcome::Nothing);
    // No limit is needed here: undo and redo only pass steps to and fro, so both lists together
    // hold no more than Remember let in.
    undo_.push_back(Capture());
    const UndoStep step = std::move(redo_.back());
    redo_.pop_back();
    return Done(Restore(step));
}

// Prepares the input for a check without storing it. The session stays unchanged, as the draft is
// written into a copy of the project. For an unedited stored beam only the number and the stored
// flag are set, and trial.project is not filled.
CommandResult ProjectSession::TryInput(const BeamDraft& input, TrialBeam& trial) const {
    const int current = state_.CurrentBeam;
    const bool slotInUse = current >= 1 && current <= BeamCount();
    trial.number = slotInUse ? current : 1;
    // An unedited stored beam is checked as it is stored.
    trial.stored = ShowsStoredBeam() && !inputEdited_;
    if (trial.stored) return Done({});
    CommandResult checked = CheckInput(input);
    if (!checked.ok()) return checked;
    // Of the state only the project and the input unit are carried over; the rest keeps its
    // initial values.
    ProgramState copy;
    copy.project = state_.project;
    copy.InputUnit = state_.InputUnit;
    // A slot behind the last beam may hold a deleted one: the trial starts from an empty record.
    const StoreOutcome outcome = StoreInputInBeam(copy, grades_, input, trial.number, false, !slotInUse);
    if (!outcome.ok) return StoreRefused(outcome.message);
    // An empty record has no options yet, so it gets the project's, as a beam added by DoAddBeam
    // would.
    if (!slotInUse) copy.project.AuxOf(trial.number).Extension.CheckOptions = StoredCheckOptions(checkOptions_);
    trial.project = std::move(copy.project);
    return Done({});
}

Changes ProjectSession::DoNewProject() {
    state_.CurrentFile = std::string(NewProjectName);
    fileStamp_ = {};
    // A new project holds no beams: nothing of the old one is saved with it.
    state_.project.Beams = {};
    state_.project.Aux = {};
    state_.project.Settings.BeamCount = 0;
    state_.CurrentBeam = 1;
    checkOptions_ = iniCheckOptions_;
    ResetProjectSettings();
    modified_ = inputEdited_ = detached_ = keepMarkedOnSave_ = false;
    // Comes after the beams are emptied, so that no undo step can bring the old project's beams
    // into the new one.
    ForgetSteps();
    Changes c;
    c.list = c.modified = c.title = c.commands = true;
    return c;
}

CommandResult ProjectSession::DoReadProject(const std::string& path) {
    // Read into a project of its own, so a file that cannot be read leaves the open one as it was.
    auto read = std::make_unique<zolk::Project>();
    CommandResult r;
    r.file = ReadProjectFile(path, *read);
    if (!r.file) {
        r.outcome = Outcome::FileFault;
        return r;
    }
    // A save of this file killed before its copy took the file's place left the
    // copy hidden beside it; one that a running save holds stays.
    RemoveStaleSaveCopies(path);
    r.changes = OpenProject(std::move(*read), path);
    return r;
}

Changes ProjectSession::DoOpenProject(zolk::Project project, const std::string& fileName) {
    state_.project = std::move(project);
    // The project's options are its beams' (an older project: all off); without beams, the settings file's.
    checkOptions_ = state_.project.Settings.BeamCount > 0
                       ? CheckOptionsOfStored(state_.project.AuxOf(1).Extension.CheckOptions)
                       : iniCheckOptions_;
    DecodeUnitMode(state_.project.Settings.UnitMode, state_.InputUnit, state_.OutputUnit);
    state_.CurrentFile = fileName;
    // The stamp is what FileChangedSinceRead compares with later. A project without a file gets an
    // empty one.
    fileStamp_ = fileName == NewProjectName ? FileStamp{} : FileStampOf(fileName);
    state_.CurrentBeam = 1;
    modified_ = inputEdited_ = detached_ = keepMarkedOnSave_ = false;
    // Has to come before ShowBeam, which works the mark out again from the revisions: unsaved
    // changes of the old project would otherwise mark the new one.
    ForgetSteps();
    Changes c;
    c.list = c.modified = c.title = c.commands = true;
    // The input area held another project: it is left without storing.
    if (BeamCount() > 0) c |= ShowBeam(1).changes;
    return c;
}

void ProjectSession::SetCommandState(int state) {
    commandState_ = state;
    Changes c;
    c.commandState = true;
    Publish(c);
}

// Numbers start at 1, so an id of 0 belongs to no entry. Subscriptions refer to this list without
// owning it, and one that outlives the session finds nothing to lock and ends quietly.
struct ChangeSubscription::Observers {
    long next = 0;
    std::vector<std::pair<long, ProjectSession::ChangeObserver>> entries;
};

// The source is left with id 0 and no list, so resetting it later does not end the subscription
// that moved here.
ChangeSubscription::ChangeSubscription(ChangeSubscription&& other) noexcept
    : observers_(std::move(other.observers_)), id_(std::exchange(other.id_, 0)) {}

ChangeSubscription& ChangeSubscription::operator=(ChangeSubscription&& other) noexcept {
    if (this != &other) {
        // The subscription held so far is ended first; its observer would otherwise stay in the
        // list with no handle to remove it.
        Reset();
        observers_ = std::move(other.observers_);
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

void ChangeSubscription::Reset() {
    if (auto list = observers_.lock()) {
        auto& e = list->entries;
        e.erase(std::remove_if(e.begin(), e.end(), [&](const auto& entry) { return entry.first == id_; }), e.end());
    }
    observers_.reset();
    id_ = 0;
}

ProjectSession::ObserverList::ObserverList() : list(std::make_shared<ChangeSubscription::Observers>()) {}

ChangeSubscription ProjectSession::Subscribe(ChangeObserver observer) {
    const long id = ++observers_.list->next;
    observers_.list->entries.emplace_back(id, std::move(observer));
    return ChangeSubscription(observers_.list, id);
}

// Holds are counted, so they nest: AddBeam takes one, the ShowBeam it calls takes a second, and
// only the end of the first tells the subscribers.
ChangeHold::ChangeHold(ProjectSession& session) : session_(session) { ++session_.holds_; }

ChangeHold::~ChangeHold() { session_.ReleaseHold(); }

// Adds to what is pending. Under a hold the telling waits for its end; without one it happens at
// once.
void ProjectSession::Publish(const Changes& changes) {
    if (!changes.any()) return;
    pending_ |= changes;
    if (holds_ == 0) ReleaseHold();
}

void ProjectSession::ReleaseHold() {
    // Publish comes here with no hold to give back, hence the test. When a nested hold ends, the
    // count goes from 2 to 1 and the next line leaves the changes pending.
    if (holds_ > 0) --holds_;
    if (holds_ > 0 || !pending_.any()) return;
    // Emptied before anyone is told: an observer may run a command of its own, which then tells
    // its own changes and not these once more.
    const Changes told = std::exchange(pending_, Changes{});
    // A subscriber may subscribe or end a subscription while it is told: the
    // list is walked as a copy, and an ended one is not told any more.
    const std::shared_ptr<ChangeSubscription::Observers> list = observers_.list;
    const auto entries = list->entries;
    for (const auto& [id, observer] : entries) {
        const bool still = std::any_of(list->entries.begin(), list->entries.end(),
                                       [&, key = id](const auto& entry) { return entry.first == key; });
        if (still) observer(told);
    }
}

// Put together anew at each call. A changed unit, default or option therefore needs no notice to
// the cache, which finds the difference itself and drops the checks made under the old setting.
CheckSetting ProjectSession::CheckSettingInUse() const {
    return MakeCheckSetting(state_.defaults, state_.InputUnit, state_.OutputUnit, CheckOptionsInUse());
}

// The answer lies inside the cache and can be moved or dropped by a later check, so it should not
// be held across one. A number outside the slots gives an empty check.
const BeamCheck& ProjectSession::CheckOfBeam(int number) const {
    static const BeamCheck none;
    if (number < 1 || number > MaxBeams) return none;
    return checks_.Of(static_cast<std::size_t>(number - 1), state_.project.Beam(number),
                      state_.project.AuxOf(number).Extension, number, CheckSettingInUse());
}

// Does not run the check: the stamp belongs to the one kept, so CheckOfBeam has to be called first
// for it to match the beam as it is now.
std::uint64_t ProjectSession::CheckStampOfBeam(int number) const {
    if (number < 1 || number > MaxBeams) return 0;
    return checks_.StampOf(static_cast<std::size_t>(number - 1));
}

// Writes results and not input, so there is no undo step and no mark. The cache leaves the
// allowables out of its comparison, and the check is not run again because of this write.
void ProjectSession::KeepCheckedAllowables(int number, const AllowableSet& allowables) {
    if (number < 1 || number > BeamCount()) return;
    state_.project.Beam(number).Allowables = allowables;
}

const BeamCheck& ProjectSession::CheckOfTrial(const TrialBeam& trial) const {
    if (trial.stored) return CheckOfBeam(trial.number);
    static const BeamCheck none;
    if (trial.number < 1 || trial.number > MaxBeams) return none;
    // Stored beams use the places 0 to MaxBeams - 1, so MaxBeams is the trial's own place and a
    // trial does not push out the check of the beam it stands for.
    return checks_.Of(MaxBeams, trial.project.Beam(trial.number), trial.project.AuxOf(trial.number).Extension,
                      trial.number, CheckSettingInUse());
}

bool ProjectSession::FileChangedSinceRead() const {
    if (state_.CurrentFile == NewProjectName || !fileStamp_.present) return false;
    const FileStamp now = FileStampOf(state_.CurrentFile);
    // A file that is gone by now counts as unchanged, as does a project for which no file was
    // present when the stamp was taken.
    return now.present && now != fileStamp_;
}

CommandResult ProjectSession::DoSaveProject(const std::string& path) {
    CommandResult r;
    // The next write of the settings or defaults would replace the project.
    const std::vector<FileInUse> ownFiles = FilesInUse(state_, false);
    if (const FileInUse* own = FileInUseAt(path, ownFiles)) {
        r.file = FileResult::Fail(FileFault::ProgramFile, FileOperation::Save, path,
                                  path + ": cannot save: it is the program's own file " + own->path);
        r.outcome = Outcome::FileFault;
        return r;
    }
    r.file = WriteProjectFile(path, state_.project);
    // Used up by a failed write too; only the refusal above leaves it for the next attempt.
    const bool keepMarked = std::exchange(keepMarkedOnSave_, false);
    r.changes.modified = r.changes.title = true;
    if (!r.file) {
        r.outcome = Outcome::FileFault;
        // CurrentFile, the stamp and the saved revision keep their old values, so the project
        // still belongs to the file it had.
        modified_ = true;
        return r;
    }
    state_.CurrentFile = path;
    // Taken after the write, or FileChangedSinceRead would report this very save as a change from
    // outside.
    fileStamp_ = FileStampOf(path);
    modified_ = keepMarked;
    inputEdited_ = keepMarked;
    // The file holds the beams as they stand: undoing back to here is clean.
    savedRevision_ = revision_;
    outsideChange_ = false;
    return r;
}

void ProjectSession::ResetProjectSettings() {
    const DefaultsRecord& d = state_.defaults;
    // The run's units and the project's UnitMode are set from the same default, so the two agree
    // from the start.
    DecodeUnitMode(d.UnitModeDefault, state_.InputUnit, state_.OutputUnit);
    state_.project.Settings.UnitMode = d.UnitModeDefault;
    state_.project.Settings.ReportHeading = d.ReportHeadingDefault;
    state_.project.Settings.PageNumbering = d.PageNumberingDefault;
    state_.project.Settings.FirstPageNumber = d.FirstPageDefault;
    // The defaults file has no place for it: a new project prints no CMQ list.
    state_.project.Settings.PrintCmqPage = false;
}

void ProjectSession::StartValues() {
    state_.CurrentBeam = 1;
    state_.CurrentLoadType = 1;
    state_.project.Settings.BeamCount = 0;
    state_.JisTableType = 1;
}

// Ends the start: marks set on the way are cleared, and the material constants of the first slot
// are set for the input unit, which has to be settled by then.
void ProjectSession::FinishStartUp() {
    MarkClean();
    detached_ = false;
    SetMaterialConstants(state_.project.Beam(1).Material, state_.InputUnit);
}

// The commands as the windows call them: what each changed, with the commands
// it ran itself, is told once when it is done.
Changes ProjectSession::TakeInputUnit(int unit) {
    // The hold stands first in this and the following commands so that it ends last: Told has then
    // run, the state is complete, and subscribers may read the session.
    const ChangeHold hold(*this);
    return Told(DoTakeInputUnit(unit));
}

Changes ProjectSession::SetOutputUnit(int unit, bool markChange) {
    const ChangeHold hold(*this);
    return Told(DoSetOutputUnit(unit, markChange));
}

Changes ProjectSession::TakeDefaultUnits() {
    const ChangeHold hold(*this);
    return Told(DoTakeDefaultUnits());
}

Changes ProjectSession::SetReportSettings(const ReportSettings& settings) {
    const ChangeHold hold(*this);
    return Told(DoSetReportSettings(settings));
}

Changes ProjectSession::NoteInputEdit() {
    const ChangeHold hold(*this);
    return Told(DoNoteInputEdit());
}

Changes ProjectSession::NoteProjectChange() {
    const ChangeHold hold(*this);
    return Told(DoNoteProjectChange());
}

Changes ProjectSession::MarkClean() {
    const ChangeHold hold(*this);
    return Told(DoMarkClean());
}

CommandResult ProjectSession::AddBeam(const BeamDraft& input, bool nameMissingAgreed) {
    const ChangeHold hold(*this);
    return Told(DoAddBeam(input, nameMissingAgreed));
}

CommandResult ProjectSession::DeleteBeam() {
    const ChangeHold hold(*this);
    return Told(DoDeleteBeam());
}

CommandResult ProjectSession::ClearInput() {
    const ChangeHold hold(*this);
    return Told(DoClearInput());
}

CommandResult ProjectSession::StoreInput(const BeamDraft& input) {
    const ChangeHold hold(*this);
    return Told(DoStoreInput(input));
}

Changes ProjectSession::DropInput() {
    const ChangeHold hold(*this);
    return Told(DoDropInput());
}

CommandResult ProjectSession::ShowBeam(int number) {
    const ChangeHold hold(*this);
    return Told(DoShowBeam(number));
}

CommandResult ProjectSession::AppendBeams(const BeamCsvRead& read) {
    const ChangeHold hold(*this);
    return Told(DoAppendBeams(read));
}

CommandResult ProjectSession::MoveBeam(int direction) {
    const ChangeHold hold(*this);
    return Told(DoMoveBeam(direction));
}

Changes ProjectSession::SetProjectCheckOptions(const CheckOptions& chosen) {
    const ChangeHold hold(*this);
    return Told(DoSetProjectCheckOptions(chosen));
}

Changes ProjectSession::SetNoCalc(bool on) {
    const ChangeHold hold(*this);
    return Told(DoSetNoCalc(on));
}

Changes ProjectSession::SetInputUnit(int unit, bool convertLoads) {
    const ChangeHold hold(*this);
    return Told(DoSetInputUnit(unit, convertLoads));
}

CommandResult ProjectSession::Undo() {
    const ChangeHold hold(*this);
    return Told(DoUndo());
}

CommandResult ProjectSession::Redo() {
    const ChangeHold hold(*this);
    return Told(DoRedo());
}

Changes ProjectSession::NewProject() {
    const ChangeHold hold(*this);
    return Told(DoNewProject());
}

CommandResult ProjectSession::ReadProject(const std::string& path) {
    // This hold spans the ones of OpenProject and ShowBeam inside it, so a project read from a
    // file is told once, with the list, the title and the shown beam together.
    const ChangeHold hold(*this);
    return Told(DoReadProject(path));
}

Changes ProjectSession::OpenProject(zolk::Project project, const std::string& fileName) {
    const ChangeHold hold(*this);
    return Told(DoOpenProject(std::move(project), fileName));
}

CommandResult ProjectSession::SaveProject(const std::string& path) {
    const ChangeHold hold(*this);
    // The changes are told after a failed write as well, because that sets the modified mark.
    return Told(DoSaveProject(path));
}

}  // namespace zolk
