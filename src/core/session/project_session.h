// The one owner of the program's state: the project, the beam the input area
// belongs to, the file name, the modified and input-edited marks and the input
// area's binding. Every write of those goes through the commands below; they
// check what they are given themselves, never ask the user, and say what
// happened and what changed, so that the window shows it in one place.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "storage/file_io.h"
#include "engine/check_options.h"
#include "engine/check_service.h"
#include "engine/plate_strength.h"
#include "model/program_state.h"
#include "session/beam_csv.h"
#include "session/check_cache.h"
#include "draft/beam_draft.h"
#include "draft/draft_check.h"
#include "draft/input_check.h"
#include "storage/file_result.h"
#include "storage/grade_table.h"
#include "storage/section_tables.h"

namespace zolk {

struct StartupPaths;
struct SettingsData;

// What the input area holds, as far as the stored beams are concerned.
enum class InputBinding {
    Blank,       // nothing stored is shown (no beams yet, a new project)
    StoredBeam,  // the stored beam CurrentBeam, maybe edited
    Detached,    // belongs to no beam (cleared, a beam deleted, meant as a new beam)
};

// What a command changed, for the window to refresh.
struct Changes {
    bool clearInput = false;  // the input area emptied (before a beam is shown in it)
    bool shownBeam = false;   // the input area shows the stored beam CurrentBeam afresh
    bool list = false;        // the beam list: its names or its selection
    bool modified = false;    // the modified mark
    bool title = false;       // the window title (file name, modified mark)
    bool commands = false;    // which commands are enabled
    bool inputUnit = false;   // the input unit (入力単位) the option group shows
    bool commandState = false;  // the load block's command state (the shell's beam commands follow it)
    bool binding = false;       // the input area now belongs to no beam (Binding())
    Changes& operator|=(const Changes& other);
    bool any() const {
        return clearInput || shownBeam || list || modified || title || commands || inputUnit || commandState ||
               binding;
    }
};

class ProjectSession;

// A subscription to a session's changes: ends when it is destroyed or reset.
class ChangeSubscription {
public:
    ChangeSubscription() = default;
    ChangeSubscription(ChangeSubscription&& other) noexcept;
    ChangeSubscription& operator=(ChangeSubscription&& other) noexcept;
    ChangeSubscription(const ChangeSubscription&) = delete;
    ChangeSubscription& operator=(const ChangeSubscription&) = delete;
    ~ChangeSubscription() { Reset(); }
    void Reset();

private:
    friend class ProjectSession;
    struct Observers;
    ChangeSubscription(std::weak_ptr<Observers> observers, long id) : observers_(std::move(observers)), id_(id) {}
    std::weak_ptr<Observers> observers_;
    long id_ = 0;
};

// While one is alive the session's changes are gathered and told once when
// the last one ends: one user action that runs several commands is one change.
class ChangeHold {
public:
    explicit ChangeHold(ProjectSession& session);
    ~ChangeHold();
    ChangeHold(const ChangeHold&) = delete;
    ChangeHold& operator=(const ChangeHold&) = delete;

private:
    ProjectSession& session_;
};

enum class Outcome {
    Done,
    Nothing,       // nothing to do (no beam, already at the end of the list)
    Full,          // no slot left for another beam
    InputFault,    // the whole-input check refused the input: inputFault
    StoreFault,    // the input could not be stored: message
    NameMissing,   // an add without a member name that was not agreed to
    FileFault,     // a read or save failed: file
};

struct CommandResult {
    Outcome outcome = Outcome::Done;
    DraftFault inputFault;  // InputFault: what the whole-input check refused
    std::string message;  // StoreFault: why
    FileResult file;      // FileFault: what went wrong
    Changes changes;
    bool ok() const { return outcome == Outcome::Done; }
};

// What the input area's edits need before another beam may be shown.
enum class LeaveStep {
    Free,          // nothing edited: nothing to store or drop
    DropDetached,  // edits that belong to no beam: dropped only with consent
    StoreEdits,    // edits of the stored beam: stored (or dropped with consent)
};

// Which commands the window enables.
struct EnabledCommands {
    bool report = false;       // 計算書
    bool change = false;       // 変  更
    bool check = false;        // 個 別ﾁｪｯｸ
    bool listCommands = false; // 上げる, 下げる, 梁削除
    bool save = false;         // 上書き保存, 名前を付けて保存
};

// A beam tried without storing it (個 別ﾁｪｯｸ): the project with the input
// applied to one slot, and that slot.
struct TrialBeam {
    Project project;
    int number = 1;
    bool stored = false;  // the stored beam `number` unedited: `project` is left empty
};

// What the check window says of a beam whose options differ from the project's.
inline constexpr const char* OwnCheckOptionsNote = "この梁は他の梁と異なる計算条件（この梁の設定）で算定しています。";

// The options in the window's title when any is on ("" when all are off).
std::string CheckOptionsCaption(const CheckOptions& options);

// The report settings of the project (印刷設定): its heading, page numbers
// and whether the report ends with the CMQ list of the simple beams.
struct ReportSettings {
    std::string heading;
    int16_t pageNumbering = 1;  // 1 none, 2 in the footer
    int16_t firstPageNumber = 1;
    bool printCmqPage = false;  // "CMQ一覧を印刷する"
    bool operator==(const ReportSettings&) const = default;
};

class ProjectSession {
public:
    // --- what the windows read
    const zolk::Project& Project() const { return state_.project; }
    const DefaultsRecord& Defaults() const { return state_.defaults; }
    int InputUnit() const { return state_.InputUnit; }
    int OutputUnit() const { return state_.OutputUnit; }
    // The load type the load block shows (1..6).
    int CurrentLoadType() const { return state_.CurrentLoadType; }
    // The rolled-section tables in use: 0 the old edition, 1 the current one.
    int JisTableType() const { return state_.JisTableType; }
    // The section kind the section block shows (KindNarrow .. KindDirect).
    int SectionKind() const { return state_.CurrentSectionKind; }
    // The question `index` asks (0 storing an edit, 1 the report's notes) is not asked.
    bool MessageSuppression(int index) const;
    const std::string& DataFolder() const { return state_.DataFolder; }
    const std::string& IniPath() const { return state_.IniPath; }
    const std::string& DefaultsPath() const { return state_.DefaultsPath; }
    // The whole for the few readers that take all of it (files in use, the diagram).
    const ProgramState& State() const { return state_; }
    const SectionTables& Tables() const { return tables_; }
    const SteelGradeTable& Grades() const { return grades_; }
    const CheckOptions& ProjectCheckOptions() const { return checkOptions_; }
    // The options new projects get (the settings file's).
    const CheckOptions& IniCheckOptions() const { return iniCheckOptions_; }
    const PlateStrengthTable& PlateStrengths() const { return plateStrengths_; }
    bool DefaultsChanged() const { return defaultsChanged_; }
    const FileResult& DefaultsRead() const { return defaultsRead_; }
    ReportSettings ReportSettingsOfProject() const;

    // --- settings of the program and the editor (no step to undo, nothing marked
    // unless said so)
    // Asks (false) or skips (true) question `index` (0 or 1).
    Changes SetMessageSuppression(int index, bool on);
    // The input unit the program shows with a project it fills in (no step, not marked).
    Changes TakeInputUnit(int unit);
    // 出力単位; `markChange`: a change of the user's, outside the steps, marks the project.
    Changes SetOutputUnit(int unit, bool markChange);
    // The units of a cleared input area: those of the defaults.
    Changes TakeDefaultUnits();
    // The section kind the section block shows.
    Changes SetSectionKind(int kind);
    // The JIS edition of the rolled sections; the tables of `tableFolder` follow it.
    Changes SetJisTableType(int type, const std::string& tableFolder);
    // The rolled-section tables of the current edition and the steel grades, from `tableFolder`.
    void LoadSectionTables(const std::string& tableFolder);
    void LoadSteelGrades(const std::string& tableFolder);
    // The load type the load block shows (1..6).
    Changes SetCurrentLoadType(int type);
    // The folder the file dialogs open in.
    Changes SetDataFolder(const std::string& folder);
    // 印刷設定: a change marks the project modified, outside the steps.
    Changes SetReportSettings(const ReportSettings& settings);
    // デフォルト値: the defaults of this run, written to `path` (only the fields
    // changed here replace the file's). A failed write keeps them for this run;
    // leaving the program tries again.
    FileResult SetDefaults(const DefaultsRecord& defaults, const std::string& path);
    // The unusable fields of the defaults read at start-up replaced; their names.
    std::vector<std::string> RepairDefaults();
    // 計算条件 for new projects: kept in the settings file when they changed.
    // A failed write keeps them for this run.
    FileResult SetIniCheckOptions(const CheckOptions& chosen);

    // --- what the program's start takes in (the start-up steps, or a caller
    // that has them from elsewhere)
    // Where the settings and the defaults files are written.
    void SetProgramFiles(const std::string& settingsPath, const std::string& defaultsPath);
    // The defaults as read: nothing is changed for the file.
    void TakeDefaults(const DefaultsRecord& defaults);
    void UseSectionTables(SectionTables tables);
    void UseSteelGrades(SteelGradeTable grades);
    void UsePlateStrengths(PlateStrengthTable plates);
    // The check options read from the settings file: of new projects and of this one.
    void TakeIniCheckOptions(const CheckOptions& options);
    // The options for a check: each beam with its own, pointing at this session's table.
    CheckOptions CheckOptionsInUse() const {
        CheckOptions o = checkOptions_;
        o.fromBeam = true;
        o.plateStrengths = &plateStrengths_;
        return o;
    }
    // 計算条件: the options of every beam of the project and of new beams (an
    // undoable change of the project when a beam had others).
    Changes SetProjectCheckOptions(const CheckOptions& chosen);
    // Stored beam `number` holds options other than the project's.
    bool BeamHasOwnCheckOptions(int number) const;
    // The defaults, the units and the check options of this session: what a check reads besides the beam.
    CheckSetting CheckSettingInUse() const;
    // The check of stored beam `number` (1..MaxBeams), on a copy; kept until
    // the beam or the setting changes.
    const BeamCheck& CheckOfBeam(int number) const;
    // Changes whenever that check is run again (read after CheckOfBeam).
    std::uint64_t CheckStampOfBeam(int number) const;
    // The check of a trial (個 別ﾁｪｯｸ): the stored beam when it is unedited.
    const BeamCheck& CheckOfTrial(const TrialBeam& trial) const;
    // Stored beam `number` keeps the allowable stresses of the check the check
    // window or the report showed of it, as its project file holds them. Nothing
    // else of the beam changes and nothing is marked (they are not an edit).
    void KeepCheckedAllowables(int number, const AllowableSet& allowables);

    // A damaged settings or defaults file found at start-up: moved aside to
    // this copy (empty when it could not be moved) and written anew from what
    // could be read; the start-up says so once.
    // The session's start-up steps read the program's files into it.
    friend void ReadStartupSettings(ProjectSession&, const StartupPaths&, SettingsData&);
    friend void ReadStartupDefaults(ProjectSession&, const StartupPaths&);
    friend void LoadStartupTables(ProjectSession&, const StartupPaths&);
    friend void WriteDefaultsOnUnload(ProjectSession&);

    struct DamagedFile {
        bool found = false;
        std::string copy;
        bool rewritten = false;
    };
    const DamagedFile& SettingsDamaged() const { return settingsDamaged_; }
    const DamagedFile& DefaultsDamaged() const { return defaultsDamaged_; }

    // --- what the state is
    int BeamCount() const;
    int CurrentBeam() const { return state_.CurrentBeam; }
    const std::string& FileName() const { return state_.CurrentFile; }
    // The file's name without its folder; "新規データ" for a new project.
    std::string DisplayName() const;
    bool Modified() const { return modified_; }
    bool InputEdited() const { return inputEdited_; }
    InputBinding Binding() const;
    // True while the input area shows the stored beam CurrentBeam.
    bool ShowsStoredBeam() const;
    // "[ G1 ] (Data No.1)" of the current beam, for the questions.
    std::string NameAndNumber() const;
    // The one enabling rule; `loadEditing`: a load is being edited in the load block.
    EnabledCommands Enabled(bool loadEditing) const;
    // The load block's command state (0 a load being typed, 1 the beam, 2 a
    // listed load shown): the shell's beam commands follow it. Every change is
    // told to the watchers (the main window enables its commands).
    void SetCommandState(int state);
    int CommandState() const { return commandState_; }

    // --- the one change notification: every command above and below tells
    // what it changed (when it changed anything) to every subscriber, once it
    // and the commands it ran are done. A session copied or assigned keeps its
    // own subscribers.
    using ChangeObserver = std::function<void(const Changes&)>;
    [[nodiscard]] ChangeSubscription Subscribe(ChangeObserver observer);
    LeaveStep PlanLeave() const;

    // --- marks
    // An edit in the input area (not the program filling it): modified and edited.
    Changes NoteInputEdit();
    // A change of the project outside the input area (report settings, a tick).
    Changes NoteProjectChange();
    // Edits left out of the next save stay on screen, unsaved: closing still asks.
    Changes KeepInputMarked();
    // The project and the input as they stand count as saved (nothing to ask about).
    Changes MarkClean();

    // --- beam commands
    // The whole-input check, then the load extents; Done or InputFault/StoreFault.
    CommandResult CheckInput(const BeamDraft& input) const;
    // 梁追加: a new beam from the input, shown afterwards.
    CommandResult AddBeam(const BeamDraft& input, bool nameMissingAgreed = false);
    // 梁削除 of the current beam.
    CommandResult DeleteBeam();
    // 入力ｴﾘｱ ｸﾘｱｰ: the input belongs to no beam afterwards.
    CommandResult ClearInput();
    // The input's edits go into the current beam (the check first).
    CommandResult StoreInput(const BeamDraft& input);
    // The input's edits are dropped; the modified mark stays only for changes
    // of the project since the last save.
    Changes DropInput();
    // Shows stored beam `number`: the input belongs to it, unedited.
    CommandResult ShowBeam(int number);
    // 上げる (-1) / 下げる (+1): the current beam swaps places with its neighbour
    // (the caller has left the input first).
    CommandResult MoveBeam(int direction);
    // Beams read from a beam table, added after the last beam as far as the
    // project has room (one step to undo); the input area keeps what it shows.
    // Full when there is no room at all; StoreFault (message) when the table's
    // loads are in the other input unit.
    CommandResult AppendBeams(const BeamCsvRead& read);
    // How many of the table's beams AppendBeams adds.
    int BeamsThatFit(const BeamCsvRead& read) const;
    // The この梁は計算しない tick of the shown beam.
    Changes SetNoCalc(bool on);
    // 入力単位 of the project (one step to undo). `convertLoads`: every stored
    // load value and typed end moment is converted (×9.80665 to SI, ÷ back), so
    // the beams check as before; otherwise they are read in the new unit.
    Changes SetInputUnit(int unit, bool convertLoads);
    // --- undo and redo of the beam commands above (add, delete, store, move,
    // the tick, clear). Each of them, when it changes something, remembers the
    // beams and the binding as they were; Undo and Redo bring them back and the
    // input area shows the current beam afresh (its edits are dropped: the
    // caller asks first). Back at the saved point the modified mark goes, unless
    // something the steps do not hold (units, report settings) changed since.
    bool CanUndo() const { return !undo_.empty(); }
    bool CanRedo() const { return !redo_.empty(); }
    CommandResult Undo();
    CommandResult Redo();
    static constexpr std::size_t MaxUndoSteps = 100;

    // 個 別ﾁｪｯｸ: the beam the input describes, checked in a copy of the
    // project (slot CurrentBeam when it is shown, else slot 1); the stored
    // project stays as it is. Faults as CheckInput.
    CommandResult TryInput(const BeamDraft& input, TrialBeam& trial) const;

    // --- the project as a whole
    // 新規作成: no beams, the settings from the defaults, nothing marked.
    Changes NewProject();
    // Reads `path`; on success the project, file name and units are the file's,
    // nothing is marked and beam 1 (if any) is shown detached from the input
    // area's old content. A failure changes nothing.
    CommandResult ReadProject(const std::string& path);
    // A project built or read elsewhere becomes the open one as ReadProject
    // makes a file's: its units and options, file name `fileName`, nothing
    // marked, no steps, beam 1 shown.
    Changes OpenProject(zolk::Project project, const std::string& fileName);
    // Saves to `path`; on success the file name is `path` and nothing is marked.
    // A failure keeps the old file and the old name and marks the project modified.
    CommandResult SaveProject(const std::string& path);
    // True when the open project's file is no longer the one read or saved
    // here (another program or window wrote it since); false for a new project
    // and for a file that is gone, which a save only puts back.
    bool FileChangedSinceRead() const;
    // The project settings a new project starts with (unit mode, report heading,
    // page numbering from the defaults).
    void ResetProjectSettings();
    // The start of the program: beam 1 of an empty project, load type 1, JIS
    // table type 1, nothing marked, the material constants of slot 1.
    void StartValues();
    void FinishStartUp();

private:
    friend class ChangeHold;
    // The commands' bodies; the public ones tell what these changed.
    Changes DoTakeInputUnit(int unit);
    Changes DoSetOutputUnit(int unit, bool markChange);
    Changes DoTakeDefaultUnits();
    Changes DoSetReportSettings(const ReportSettings& settings);
    Changes DoNoteInputEdit();
    Changes DoNoteProjectChange();
    Changes DoMarkClean();
    CommandResult DoAddBeam(const BeamDraft& input, bool nameMissingAgreed);
    CommandResult DoDeleteBeam();
    CommandResult DoClearInput();
    CommandResult DoStoreInput(const BeamDraft& input);
    Changes DoDropInput();
    CommandResult DoShowBeam(int number);
    CommandResult DoAppendBeams(const BeamCsvRead& read);
    CommandResult DoMoveBeam(int direction);
    Changes DoSetProjectCheckOptions(const CheckOptions& chosen);
    Changes DoSetNoCalc(bool on);
    Changes DoSetInputUnit(int unit, bool convertLoads);
    CommandResult DoUndo();
    CommandResult DoRedo();
    Changes DoNewProject();
    CommandResult DoReadProject(const std::string& path);
    Changes DoOpenProject(zolk::Project project, const std::string& fileName);
    CommandResult DoSaveProject(const std::string& path);
    void Publish(const Changes& changes);
    void ReleaseHold();
    Changes Told(const Changes& changes) {
        Publish(changes);
        return changes;
    }
    CommandResult Told(CommandResult result) {
        Publish(result.changes);
        return result;
    }

    // The records of the program: the project, the defaults, the units, the
    // editor's choices, the program's files. Written by the commands only.
    ProgramState state_;
    SectionTables tables_;    // rolled-section tables of state_.JisTableType
    SteelGradeTable grades_;  // steel grades with F in t/cm2
    // The check options of the project (計算条件): those of its beams, which
    // new beams get; a project without beams takes those of the settings file
    // (iniCheckOptions_, the choice for new projects). The F table they read.
    CheckOptions checkOptions_;
    CheckOptions iniCheckOptions_;
    PlateStrengthTable plateStrengths_;
    // Set when this run changed the defaults: only then is the defaults file written on exit.
    bool defaultsChanged_ = false;
    // How reading the defaults file at start-up went (a failure is noted once).
    FileResult defaultsRead_;
    DamagedFile settingsDamaged_, defaultsDamaged_;
    // The defaults as last read from or written to the file: a field that still
    // holds this value was not changed here, and a write takes the file's value
    // for it (another running copy may have changed it).
    DefaultsRecord defaultsBase_;

    // The beams and the binding as a beam command found them.
    struct UndoStep {
        std::array<BeamRecord, MaxBeams> beams;
        std::array<BeamAuxRecord, MaxBeams> aux;
        int16_t beamCount = 0;
        int16_t currentBeam = 1;
        int16_t inputUnit = 0;
        bool detached = false;
        long revision = 0;
    };
    Changes ShownChanges();
    // The modified mark from what differs from the saved file: the project's
    // revision, changes the steps do not hold, edits in the input area.
    Changes MarkFromState();
    // The project changed: a new revision, marked modified.
    Changes ProjectChanged();
    UndoStep Capture() const;
    void Remember(UndoStep step);
    Changes Restore(const UndoStep& step);
    void ForgetSteps();

    std::deque<UndoStep> undo_;
    std::deque<UndoStep> redo_;
    // Every change of the beams gets a new number; the saved file holds savedRevision_.
    long revision_ = 0;
    long lastRevision_ = 0;
    long savedRevision_ = 0;
    // A change the steps do not hold was made since the save.
    bool outsideChange_ = false;

    // The checks the windows asked for (the trial has the place after the beams).
    mutable CheckCache checks_;

    int commandState_ = 1;

    // The subscribers, shared with their subscriptions; a copy of the session starts with none.
    struct ObserverList {
        std::shared_ptr<ChangeSubscription::Observers> list;
        ObserverList();
        ObserverList(const ObserverList&) : ObserverList() {}
        ObserverList& operator=(const ObserverList&) { return *this; }
    };
    ObserverList observers_;
    int holds_ = 0;
    Changes pending_;

    bool modified_ = false;
    bool inputEdited_ = false;
    bool detached_ = false;
    // The edits left out of the next save stay marked after it.
    bool keepMarkedOnSave_ = false;
    // The project file as this session last read or wrote it.
    FileStamp fileStamp_;
};

}  // namespace zolk
