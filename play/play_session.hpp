// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Everything around the game that the desktop and the browser share, in one
// object each view makes beside its game: the autosaves, the backup before
// the notebook's save, the save manager's list and buttons, the endings
// album, the pace of reading (auto-advance and skipping), the message
// history with the texts read before, stepping back and forward, and the
// player's actions. It watches the game and presses 继续 only as the
// player's click would; the rules never see it. The views draw its windows
// from the plain data it hands out and carry out what only a view can do.

#include "platform/moments.hpp"
#include "platform/reading_pace.hpp"
#include "platform/signal.hpp"
#include "play/actions.hpp"
#include "play/autosaves.hpp"
#include "play/endings_album.hpp"
#include "play/player_settings.hpp"
#include "play/read_texts.hpp"
#include "play/save_shelf.hpp"
#include "play/step_history.hpp"

#include <chrono>
#include <cstddef>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kite {

class Application;
class Control;
class Form;
class MainWindow;

// A moment of the player's own calendar and clock, in his time zone.
struct LocalTime {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    bool operator==(const LocalTime&) const = default;
};

// Where the session reads the player's clock: the system's in both views, a
// fixed one in tests.
struct PlayClock {
    std::function<std::chrono::system_clock::time_point()> now;
    std::function<LocalTime(std::chrono::system_clock::time_point)> local;
};
PlayClock systemClock();
// "2026-12-13 08:05:09".
std::string localTimeText(const LocalTime& time);

// One row of the save manager, as the player reads it.
struct SaveRow {
    std::string key;       // the same record keeps the same key
    std::string name;      // "笔记本存档", "自动存档", "自动存档(表白前)", "备份"
    std::string gameDate;  // empty when the record cannot be read
    std::string figures;   // or why the record cannot be read
    std::string sheet;     // every figure, as the room's books show them (CR LF lines)
    std::string written;   // when the file was written, localTimeText
    bool removable = false;
    bool loadable = false;
    // The name, date, figures and sheet as the catalogue's phrases.
    Phrase nameWords;
    Phrase gameDateWords;
    Phrase figuresWords;
    Phrase sheetWords;
};

// One message of the panel's history.
struct HistoryEntry {
    std::string text;
    bool firstReading = false;  // the player had never read it before
    // The catalogue's phrase the text was filled from, for a view that
    // shows the history in another language; no id for words from outside
    // the catalogue, or a text a view told without one.
    Phrase words;
};

// What the view shows of the pace.
struct PaceState {
    bool autoOn = false;
    bool skipping = false;
};

class PlaySession {
public:
    // How long skipping waits between two presses of 继续.
    static constexpr int skipPeriodMs = kite::skipPeriodMs;
    // How many messages the history keeps.
    static constexpr std::size_t historyCapacity = 300;

    // `folder` is the data folder: "kite3.rec", the autosaves and backups,
    // the album and the texts read. The session keeps the settings in
    // `store`, or shares those the view made before the game.
    PlaySession(Application& app, std::filesystem::path folder, SettingsStore& store,
                PlayClock clock = systemClock());
    PlaySession(Application& app, std::filesystem::path folder, PlayerSettings& settings,
                PlayClock clock = systemClock());
    ~PlaySession();
    PlaySession(const PlaySession&) = delete;
    PlaySession& operator=(const PlaySession&) = delete;

    // --- What the view tells the session.

    // The view's own way of delivering a click of the player, so that
    // pressing 继续 or 读取进度 goes the same path as his mouse; unset, the
    // click goes straight to the application.
    std::function<void(Form& form, Control& control)> click;
    // A click of the player's for a view that has no path of its own: the
    // step kept, the click, the event's end.
    void playerClick(Form& form, Control& control);
    // Once the game has handled an event (a click, a key, a close box, a
    // tick): the album looks for what was reached.
    void afterEvent();
    // The message panel shows `text`; the game tells each new one, a view
    // may tell it first. A text already told last is not new, but a phrase
    // told with it now is kept with it. Whether the player reads it for the
    // first time ever.
    bool panelShown(std::string_view text, const Phrase& words = {});
    // The texts read wait to be written together, never in the frame that
    // shows them: the view's clock asks now and then.
    void flushReadTexts(ReadTexts::Clock::time_point now) { readTexts_.flushDue(now); }
    // A message box or another window of the view is in front of the game
    // (true) or gone again: skipping and auto-advance stop at it.
    void setInterrupted(bool interrupted);

    // --- The player's actions.

    // Carries out an action the session owns and tells `viewAction` of
    // every other one. Skip starts skipping; stopSkip() ends it when the key
    // is let go. False when the action could not be carried out now.
    bool perform(PlayerAction action);
    void stopSkip();
    // An action only the view can carry out: open a window, fullscreen,
    // mute, move the focus.
    Signal<PlayerAction> viewAction;

    // --- Pace: driven by the view's clock.

    PaceState pace() const;
    void setAutoOn(bool on);
    // The view's clock moved on by `ms`: 继续 is pressed when it is due.
    void advance(int ms);
    // Milliseconds until the session wants advance() called; nothing while
    // neither auto nor skip runs.
    std::optional<int> msUntilDue() const;
    // How long auto-advance lets a message stand at the player's speed:
    // 1.5 s plus 60 ms for every character but blanks, at the normal pace.
    int autoDelayMs(std::string_view text) const;
    // Auto or skip started or stopped.
    Signal<const PaceState&> paceChanged;
    // A step back or forward put the main window back as it was: the view
    // draws it again.
    Signal<> windowRestored;

    // --- The message panel's history, oldest first.

    const std::deque<HistoryEntry>& history() const { return history_; }
    // Whether the panel's latest message is `text` (its trailing line
    // breaks aside) and the player read it then for the first time ever.
    bool firstReadingOf(std::string_view text) const;
    // A new text of the panel, with whether it is read for the first time.
    Signal<const HistoryEntry&> newText;

    // --- The save manager.

    // Reads the shelf again; the rows stand until the next call, which the
    // other operations' row numbers refer to.
    std::vector<SaveRow> saveRows();
    // Each answers with the line the save manager shows below its list;
    // empty for a row that is not there.
    std::string restore(int row);
    std::string remove(int row);
    std::string exportTo(int row, const std::filesystem::path& file);
    std::string importFrom(const std::filesystem::path& file);
    // The 存档码 of a row that holds a loadable record; empty otherwise.
    std::string codeOf(int row) const;
    // Takes a code in as importFrom takes a file; a code that does not read
    // changes nothing and the line says why.
    struct CodeImport {
        bool taken = false;
        std::string told;
        Phrase toldWords;
    };
    CodeImport importCode(std::string_view code);
    // What the last of restore, remove, exportTo and importFrom told, as the
    // catalogue's phrase, for a view in another language.
    const Phrase& toldWords() const { return toldWords_; }
    // An autosave was written: a list of saves on screen is out of date.
    Signal<> savesChanged;

    // --- The endings album.

    const EndingsAlbum& album() const { return album_; }
    // Something new was reached and written down.
    Signal<> albumChanged;

    // --- Settings and the rest.

    PlayerSettings& settings() { return *settings_; }
    const PlayerSettings& settings() const { return *settings_; }
    // The view's host tells these steps of the player's clicks and keys.
    StepHistory& steps() { return steps_; }

private:
    void moment(const Moment& moment);
    // Reads the notebook's record as it is now on disk: what a save
    // replaces.
    void rememberNotebook();
    PlaySession(Application& app, std::filesystem::path folder, PlayerSettings* shared,
                SettingsStore* store, PlayClock clock);
    MainWindow* mainWindow() const;
    Form* paceWindow() const;
    Control* continueControl() const;
    bool mayAdvance() const;
    void pressContinue();
    void seePanelText();
    void stopRunning();
    void restartAuto();
    void setSkipping(bool on);
    bool step(bool back);
    std::string loadNowOrLater();
    std::string imported(const Failure& failure);
    // Says a message of the save manager and keeps its phrase.
    std::string tell(const Template& t, std::vector<PhraseArg> args = {});
    Phrase toldWords_;
    void deliver(Form& form, Control& control);

    Application& app_;
    PlayClock clock_;
    std::unique_ptr<PlayerSettings> ownSettings_;
    PlayerSettings* settings_;
    SaveShelf shelf_;
    AutosaveWatch autosaves_{shelf_};
    std::optional<SaveRecord> notebook_;
    std::filesystem::path albumFile_;
    EndingsAlbum album_;
    std::vector<ShelfEntry> entries_;
    StepHistory steps_;
    ReadTexts readTexts_;
    std::deque<HistoryEntry> history_;
    std::string panelText_;         // the panel's text last seen
    bool questionWaiting_ = false;  // told and not yet answered
    bool autoOn_ = false;
    bool skipping_ = false;
    bool interrupted_ = false;
    int autoLeftMs_ = 0;
    int skipLeftMs_ = 0;
    Signal<const Settings&, const Settings&>::Connection settingsChanged_;
    Signal<const Moment&>::Connection moments_;
};

}  // namespace kite
