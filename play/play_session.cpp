// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/play_session.hpp"

#include "play/ability_sheet.hpp"
#include "play/save_code.hpp"

#include "core/main_window.hpp"
#include "platform/application.hpp"
#include "platform/form.hpp"
#include "platform/reading_pace.hpp"
#include "platform/steps.hpp"

#include <cstdio>
#include <ctime>
#include <utility>

namespace kite {

namespace fs = std::filesystem;

namespace {

// Gives an empty template for a value outside the three kinds.
Template kindName(ShelfKind kind)
{
    switch (kind) {
    case ShelfKind::Notebook: return T("save_row.notebook", "笔记本存档");
    case ShelfKind::Autosave: return T("save_row.autosave", "自动存档");
    case ShelfKind::Backup: return T("save_row.backup", "备份");
    }
    return {};
}

// Shown in place of the kind's name for an entry flagged as saved before the confession.
constexpr Template beforeConfession = T("save_row.before_confession", "自动存档(表白前)");

// A control counts only when it and every container around it are both enabled and shown.
bool usable(const Control& c)
{
    return Form::enabledWithContainers(c) && Form::shownWithContainers(c);
}

// False when the form has no control with that role.
bool usable(const Form& form, ControlRole role)
{
    const Control* c = form.withRole(role);
    return c && usable(*c);
}

// An empty Failure means success and prints nothing.
void warn(const char* what, const Failure& failure)
{
    if (!failure.empty())
        std::fprintf(stderr, "kite3: %s: %s\n", what, failure.c_str());
}

// The game joins lines with CR LF; the texts read are kept, and shown,
// with LF alone.
std::string withLineFeeds(std::string_view text)
{
    // Drops a CR only when an LF follows it: "a\r\nb\r" becomes "a\nb\r", keeping the lone CR at
    // the end.
    std::string joined;
    joined.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n'))
            joined += text[i];
    return joined;
}

// The game ends most messages with a line break; the history does not need
// it.
std::string withoutTrailingBlanks(std::string_view text)
{
    // Only trailing space, CR, LF and tab are stripped; leading blanks stay.
    while (!text.empty() && (text.back() == ' ' || text.back() == '\r' || text.back() == '\n' ||
                             text.back() == '\t'))
        text.remove_suffix(1);
    return std::string(text);
}

// tm_year counts from 1900 and tm_mon from 0, hence the +1900 and +1. If localtime_r fails, the
// result is a value-initialised LocalTime.
LocalTime localOf(std::chrono::system_clock::time_point when)
{
    const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm parts{};
    if (!localtime_r(&seconds, &parts))
        return {};
    return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday,
            parts.tm_hour,        parts.tm_min,     parts.tm_sec};
}

}  // namespace

PlayClock systemClock()
{
    return {[] { return std::chrono::system_clock::now(); }, localOf};
}

// For 2026, 3, 5, 7, 8, 9 this gives "2026-03-05 07:08:09".
std::string localTimeText(const LocalTime& t)
{
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day,
                  t.hour, t.minute, t.second);
    return text;
}

// This session owns its PlayerSettings, built from `store`.
PlaySession::PlaySession(Application& app, fs::path folder, SettingsStore& store, PlayClock clock)
    : PlaySession(app, std::move(folder), nullptr, &store, std::move(clock))
{}

// This session uses the caller's PlayerSettings, which must outlive it.
PlaySession::PlaySession(Application& app, fs::path folder, PlayerSettings& settings,
                         PlayClock clock)
    : PlaySession(app, std::move(folder), &settings, nullptr, std::move(clock))
{}

// Exactly one of `shared` and `store` is non-null. ownSettings_ exists only when there is no
// shared settings object, and settings_ points at whichever is in use.
PlaySession::PlaySession(Application& app, fs::path folder, PlayerSettings* shared,
                         SettingsStore* store, PlayClock clock)
    : app_(app),
      clock_(std::move(clock)),
      ownSettings_(shared ? nullptr : std::make_unique<PlayerSettings>(*store)),
      settings_(shared ? shared : ownSettings_.get()),
      shelf_(folder),
      albumFile_(folder / albumFileName),
      readTexts_(folder / readTextsFileName)
{
    // A failed read is only reported on stderr; the session starts anyway.
    warn("the endings album could not be read", loadAlbum(albumFile_, album_));
    // A speed change while auto runs starts the wait over at the new speed. Turning step-back off
    // drops the recorded steps.
    settingsChanged_ =
        settings_->changed.connect([this](const Settings& before, const Settings& now) {
            if (before.autoSpeed != now.autoSpeed && autoOn_)
                restartAuto();
            if (!now.stepBack)
                steps_.forget();
        });
    // Taken before any Saved moment, so the first 保存进度 can keep the record it replaces as a
    // backup.
    rememberNotebook();
    moments_ = app_.moments.connect([this](const Moment& m) { moment(m); });
    // A game already under way shows what it shows now.
    seePanelText();
}

PlaySession::~PlaySession() = default;

MainWindow* PlaySession::mainWindow() const
{
    // Null when no window of that name is open, or when it is not a MainWindow.
    return dynamic_cast<MainWindow*>(app_.find("Form4"));
}

// --- What the view tells.

void PlaySession::rememberNotebook()
{
    SaveRecord record;
    // readSaveFile returns an empty Failure on success. When the notebook cannot be read, nothing
    // is remembered, and the next save keeps no backup.
    if (readSaveFile(shelf_.notebookFile(), record).empty())
        notebook_ = record;
    else
        notebook_.reset();
}

// Runs for every moment the application announces, connected in the constructor.
void PlaySession::moment(const Moment& moment)
{
    switch (moment.kind) {
    case MomentKind::Text: panelShown(moment.text, moment.phrase); break;
    case MomentKind::Question: questionWaiting_ = true; break;
    case MomentKind::Answered: questionWaiting_ = false; break;
    case MomentKind::Saved:
        // The notebook's 保存进度 replaced the record: the one before is kept.
        if (notebook_)
            warn("the saved game could not be kept as a backup", shelf_.keepReplaced(*notebook_));
        rememberNotebook();
        break;
    case MomentKind::Loaded: rememberNotebook(); break;
    case MomentKind::MessageBox:
    case MomentKind::WindowOpened:
    case MomentKind::WindowClosed:
        // Whatever comes up in front of the story is to be looked at, not
        // pressed on past.
        stopRunning();
        // The story's window went, and its question with it.
        if (!paceWindow())
            questionWaiting_ = false;
        break;
    default: break;
    }
    // stepsEndAt decides which moments end the recorded steps.
    if (stepsEndAt(moment))
        steps_.forget();
    if (MainWindow* w = mainWindow()) {
        // The count is compared before and after observe, so savesChanged fires only when an
        // autosave was actually written.
        const int written = autosaves_.written();
        warn("the autosave was not written", autosaves_.observe(moment, w->state));
        if (autosaves_.written() != written)
            savesChanged.notify();
    }
}

void PlaySession::afterEvent()
{
    MainWindow* w = mainWindow();
    if (!w)
        return;
    // Today's date comes from the session's clock, through an immediately invoked lambda. The
    // whole album is written out only when observeEndings reports something new.
    if (observeEndings(*w, album_, [&] {
            const LocalTime now = clock_.local(clock_.now());
            return AlbumDay{now.year, now.month, now.day};
        }())) {
        warn("the endings album was not written", saveAlbum(albumFile_, album_));
        albumChanged.notify();
    }
}

void PlaySession::setInterrupted(bool interrupted)
{
    interrupted_ = interrupted;
    // Being interrupted also stops auto and skipping. Clearing the interruption restarts neither.
    if (interrupted)
        stopRunning();
}

void PlaySession::stopRunning()
{
    setSkipping(false);
    setAutoOn(false);
}

Form* PlaySession::paceWindow() const
{
    // The window the story is read in: the one with the message panel.
    for (Form* form : app_.openWindows())
        if (form->withRole(ControlRole::MessagePanel))
            return form;
    return nullptr;
}

// Used from the constructor to take in text already on screen when the session starts.
void PlaySession::seePanelText()
{
    Form* form = paceWindow();
    const Control* panel = form ? form->withRole(ControlRole::MessagePanel) : nullptr;
    if (panel)
        panelShown(panel->text, panel->words.text);
}

// Returns whether the text is a first reading. The same text seen again only updates the phrase of
// the last history entry, so a Text moment after seePanelText attaches its words without adding a
// duplicate.
bool PlaySession::panelShown(std::string_view told, const Phrase& words)
{
    const std::string text = withLineFeeds(told);
    if (text == panelText_) {
        if (!words.id.empty() && !history_.empty() &&
            history_.back().text == withoutTrailingBlanks(text))
            history_.back().words = words;
        return firstReadingOf(text);
    }
    // panelText_ keeps trailing blanks, while the history entry drops them. The text is compared
    // after CR LF is turned into LF.
    panelText_ = text;
    if (autoOn_)
        restartAuto();
    std::string message = withoutTrailingBlanks(text);
    if (printedCharacters(message) == 0)
        return false;  // an empty panel is not a message
    // markRead records the text as read and returns whether this was its first reading.
    HistoryEntry entry{std::move(message), readTexts_.markRead(text), words};
    history_.push_back(entry);
    // Once the history holds more than historyCapacity entries, the oldest is dropped.
    if (history_.size() > historyCapacity)
        history_.pop_front();
    // New text is there to be read, not skipped.
    if (entry.firstReading && !settings_->current().skipUnread)
        setSkipping(false);
    newText.notify(entry);
    return entry.firstReading;
}

// True only while the last history entry is this text and was new when it arrived.
bool PlaySession::firstReadingOf(std::string_view text) const
{
    return !history_.empty() && history_.back().firstReading &&
           history_.back().text == withoutTrailingBlanks(withLineFeeds(text));
}

// --- Pace.

PaceState PlaySession::pace() const
{
    return {autoOn_, skipping_};
}

int PlaySession::autoDelayMs(std::string_view text) const
{
    return autoAdvanceDelayMs(text, settings_->current().autoSpeed);
}

void PlaySession::restartAuto()
{
    autoLeftMs_ = autoDelayMs(panelText_);
}

// Turning auto on while it is already on still restarts the wait. paceChanged fires only on an
// actual change.
void PlaySession::setAutoOn(bool on)
{
    if (on)
        restartAuto();
    if (on == autoOn_)
        return;
    autoOn_ = on;
    paceChanged.notify(pace());
}

void PlaySession::setSkipping(bool on)
{
    // Zero makes msUntilDue report 0 at once.
    if (on)
        skipLeftMs_ = 0;  // the first press at once
    if (on == skipping_)
        return;
    skipping_ = on;
    paceChanged.notify(pace());
}

void PlaySession::stopSkip()
{
    setSkipping(false);
}

bool PlaySession::mayAdvance() const
{
    if (interrupted_ || questionWaiting_)
        return false;  // a question waits for the player's answer
    const Form* form = paceWindow();
    // Also false when no story window is open or its 继续 is disabled or hidden.
    return form && usable(*form, ControlRole::Continue);
}

Control* PlaySession::continueControl() const
{
    Form* form = paceWindow();
    return form ? form->withRole(ControlRole::Continue) : nullptr;
}

// When `click` is set, it receives the click in place of playerClick.
void PlaySession::deliver(Form& form, Control& control)
{
    if (click) {
        click(form, control);
        return;
    }
    playerClick(form, control);
}

void PlaySession::playerClick(Form& form, Control& control)
{
    // The steps record the window before the click, so a step back can restore it. afterEvent then
    // lets the album see the result.
    steps_.beforeAction(form, &control);
    app_.click(form, control);
    // The form may be gone by now; the steps were told so.
    steps_.afterAction();
    afterEvent();
}

void PlaySession::pressContinue()
{
    Form* form = paceWindow();
    Control* next = continueControl();
    if (form && next)
        deliver(*form, *next);
}

std::optional<int> PlaySession::msUntilDue() const
{
    // Skipping takes precedence over auto; an overdue wait is reported as 0. With neither running
    // there is nothing to wait for.
    if (skipping_)
        return skipLeftMs_ > 0 ? skipLeftMs_ : 0;
    if (autoOn_)
        return autoLeftMs_ > 0 ? autoLeftMs_ : 0;
    return std::nullopt;
}

void PlaySession::advance(int ms)
{
    if (skipping_) {
        // From 0, an advance of two and a half periods makes three presses and leaves half a
        // period. The loop also ends when a press turns skipping off, as unread text does when
        // skipUnread is off.
        skipLeftMs_ -= ms;
        // A late clock presses once for each period it let pass, as long
        // as skipping may go on.
        while (skipping_ && skipLeftMs_ <= 0) {
            if (!mayAdvance()) {
                setSkipping(false);
                break;
            }
            skipLeftMs_ += kite::skipPeriodMs;
            pressContinue();
        }
        return;  // auto waits while skipping runs
    }
    if (!autoOn_)
        return;
    autoLeftMs_ -= ms;
    if (autoLeftMs_ > 0)
        return;
    if (!mayAdvance()) {
        setAutoOn(false);
        return;
    }
    // New text restarts the wait through panelShown. If the text is unchanged, autoLeftMs_ is
    // still overdue, and the wait is restarted below.
    pressContinue();
    // A new text started its own wait; the same text waits again.
    if (autoOn_ && autoLeftMs_ <= 0)
        restartAuto();
}

// --- Actions.

bool PlaySession::step(bool back)
{
    MainWindow* w = mainWindow();
    // Refused without a main window, while interrupted, or when the player has turned step-back
    // off.
    if (!w || interrupted_ || !settings_->current().stepBack)
        return false;
    // Auto would press on at once from where the step led.
    setAutoOn(false);
    setSkipping(false);
    if (!(back ? steps_.stepBack(*w) : steps_.stepForward(*w)))
        return false;
    // The window as it was is shown anew: its text, its question.
    w->announceChanges();
    windowRestored.notify();
    return true;
}

bool PlaySession::perform(PlayerAction action)
{
    // Only these four actions are handled here. Every other action goes to the view through
    // viewAction and is reported as done.
    switch (action) {
    case PlayerAction::Continue:
        if (!mayAdvance())
            return false;
        pressContinue();
        return true;
    case PlayerAction::StepBack: return step(true);
    case PlayerAction::StepForward: return step(false);
    case PlayerAction::Auto:
        if (!paceWindow())
            return false;
        setAutoOn(!autoOn_);
        return true;
    case PlayerAction::Skip:
        if (!paceWindow() || interrupted_)
            return false;
        setSkipping(true);
        return true;
    default: break;
    }
    viewAction.notify(action);
    return true;
}

// --- The save manager.

std::vector<SaveRow> PlaySession::saveRows()
{
    // entries_ is cached so that a row index passed to restore, remove, exportTo or codeOf refers
    // to this list. Calling saveRows again refreshes it.
    entries_ = shelf_.entries();
    std::vector<SaveRow> rows;
    for (const ShelfEntry& entry : entries_) {
        SaveRow row;
        row.key = entry.file.string();
        const Template name = entry.beforeConfession ? beforeConfession : kindName(entry.kind);
        row.name = name.source;
        row.nameWords = phrase(name);
        if (entry.record) {
            row.gameDate = gameDateOf(*entry.record);
            row.gameDateWords = gameDateWordsOf(*entry.record);
            row.figures = figuresOf(*entry.record);
            row.figuresWords = figuresWordsOf(*entry.record);
            row.sheet = abilitySheetOf(*entry.record);
            row.sheetWords = abilitySheetWordsOf(*entry.record);
        } else {
            // An unreadable entry shows its problem in place of figures and cannot be loaded.
            row.figures = entry.problem;
        }
        row.written = localTimeText(clock_.local(entry.written));
        // The notebook's row can be loaded but never removed.
        row.removable = entry.kind != ShelfKind::Notebook;
        row.loadable = entry.record.has_value();
        rows.push_back(std::move(row));
    }
    return rows;
}

std::string PlaySession::loadNowOrLater()
{
    MainWindow* w = mainWindow();
    // When 读取进度 can be clicked now, it is clicked at once; otherwise the player is told to load it
    // later from the notebook.
    if (w && usable(w->Command16)) {
        // The player's own click on 读取进度, by the same path.
        deliver(*w, w->Command16);
        return tell(T("save_manager.loaded", "已放入 kite3.rec 并读取,请继续吧。"));
    }
    return tell(T("save_manager.load_later",
                  "已放入 kite3.rec。回到房间后,打开笔记本按“读取进度”即可继续这份进度。"));
}

std::string PlaySession::restore(int row)
{
    // An index outside the last listed rows gives an empty message and changes nothing.
    if (row < 0 || row >= static_cast<int>(entries_.size()))
        return {};
    const Failure failure = shelf_.restore(entries_[static_cast<std::size_t>(row)]);
    // Read again whether or not the restore succeeded, so the next save backs up whatever the
    // notebook file now holds.
    rememberNotebook();
    if (!failure.empty())
        return tell(T("save_manager.restore_failed", "恢复失败:{reason}"),
                    {verbatim("reason", failure)});
    return loadNowOrLater();
}

std::string PlaySession::remove(int row)
{
    if (row < 0 || row >= static_cast<int>(entries_.size()))
        return {};
    if (Failure failure = shelf_.remove(entries_[static_cast<std::size_t>(row)]); !failure.empty())
        return tell(T("save_manager.remove_failed", "删除失败:{reason}"),
                    {verbatim("reason", failure)});
    return tell(T("save_manager.removed", "已删除。"));
}

std::string PlaySession::exportTo(int row, const fs::path& file)
{
    if (row < 0 || row >= static_cast<int>(entries_.size()))
        return {};
    if (Failure failure = shelf_.exportTo(entries_[static_cast<std::size_t>(row)], file);
        !failure.empty())
        return tell(T("save_manager.export_failed", "导出失败:{reason}"),
                    {verbatim("reason", failure)});
    return tell(T("save_manager.exported", "已导出到 {file}"), {verbatim("file", file.string())});
}

std::string PlaySession::importFrom(const fs::path& file)
{
    return imported(shelf_.importFrom(file));
}

std::string PlaySession::codeOf(int row) const
{
    if (row < 0 || row >= static_cast<int>(entries_.size()))
        return {};
    const ShelfEntry& entry = entries_[static_cast<std::size_t>(row)];
    // Empty for an entry whose record could not be read.
    return entry.record ? saveCodeOf(*entry.record) : std::string();
}

PlaySession::CodeImport PlaySession::importCode(std::string_view code)
{
    SaveRecord record;
    Phrase why;
    // A refused code leaves the shelf untouched. `why` carries the reason as a phrase for other
    // languages.
    if (Failure failure = parseSaveCode(code, record, why); !failure.empty()) {
        std::string told =
            tell(T("save_manager.code_refused", "存档码无效:{reason},存档没有改变。"),
                 {term("reason", why, failure)});
        return {false, std::move(told), toldWords_};
    }
    const Failure failure = shelf_.importRecord(record);
    std::string told = imported(failure);
    return {failure.empty(), std::move(told), toldWords_};
}

std::string PlaySession::imported(const Failure& failure)
{
    // Read again even after a failure, because the import may have changed the notebook file.
    rememberNotebook();
    if (!failure.empty())
        return tell(T("save_manager.import_failed", "导入失败:{reason},存档没有改变。"),
                    {verbatim("reason", failure)});
    return loadNowOrLater();
}

std::string PlaySession::tell(const Template& t, std::vector<PhraseArg> args)
{
    // Keeps the phrase in toldWords_, so a view in another language can render the same message.
    // The returned text is the source template filled with the arguments.
    toldWords_ = phrase(t, std::move(args));
    return fill(t.source, toldWords_.args);
}

}  // namespace kite
