// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every saved record the player can go back to, in the data folder: the
// notebook's "kite3.rec", the autosaves in autosave/ and the backups in
// backup/, each the same 80-byte record written by the game's own atomic
// save. The save manager shows this list; restoring, deleting, exporting
// and importing go through here.

#include "core/save_load.hpp"
#include "platform/phrase.hpp"

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kite {

enum class ShelfKind { Notebook, Autosave, Backup };

struct ShelfEntry {
    ShelfKind kind = ShelfKind::Notebook;
    std::filesystem::path file;
    // Order among the autosaves or among the backups, oldest first; 0 for
    // the notebook's record.
    long long serial = 0;
    std::chrono::system_clock::time_point written;
    // The autosave kept when the confession call was due.
    bool beforeConfession = false;
    // The record, when the file holds a loadable one; otherwise why not.
    std::optional<SaveRecord> record;
    Failure problem;
};

class SaveShelf {
public:
    // How many autosaves and how many backups are kept.
    static constexpr std::size_t kept = 10;

    // `folder` is the data folder that holds "kite3.rec".
    explicit SaveShelf(std::filesystem::path folder);

    const std::filesystem::path& folder() const { return folder_; }
    std::filesystem::path notebookFile() const;

    // The notebook's record (when there is a file), the autosaves and the
    // backups, newest first.
    std::vector<ShelfEntry> entries() const;

    // Writes a new autosave and drops the oldest beyond `kept`. Never
    // touches "kite3.rec". A record equal to the newest autosave is not
    // written again.
    enum class Moment { Day, BeforeConfession };
    Failure autosave(const SaveRecord& record, Moment moment = Moment::Day);
    // Keeps the notebook's record as a backup before something replaces it.
    // Nothing to do when there is no loadable record or the newest backup
    // already holds the same one.
    Failure keepBackup();
    // Keeps `record`, the notebook's record that a save has just replaced,
    // as a backup dated as the save itself, so that it lists below the
    // record that replaced it; nothing to do when the newest backup holds
    // the same one.
    Failure keepReplaced(const SaveRecord& record);

    // Puts the entry's record into "kite3.rec"; the record it replaces is
    // kept as a backup first, unless it is the same record.
    Failure restore(const ShelfEntry& entry);
    // Removes an autosave or a backup; the notebook's record stays.
    Failure remove(const ShelfEntry& entry);
    // Copies the entry's record into a file of the player's choice.
    Failure exportTo(const ShelfEntry& entry, const std::filesystem::path& file);
    // Takes the record of a file of the player's choice into "kite3.rec",
    // as a restore does. A file without a loadable record changes nothing.
    Failure importFrom(const std::filesystem::path& file);
    // The same for a record already read and checked, from a save code.
    Failure importRecord(const SaveRecord& record);

private:
    Failure keepInto(ShelfKind kind, const SaveRecord& record, std::string_view mark);

    std::filesystem::path folder_;
};

// What the save manager shows of a record: the game's date ("2000 年 3 月 5
// 日") and the hero's main figures ("体力 60 智力 10 ...").
std::string gameDateOf(const SaveRecord& record);
std::string figuresOf(const SaveRecord& record);
// The same as the catalogue's phrases, for a view in another language.
Phrase gameDateWordsOf(const SaveRecord& record);
Phrase figuresWordsOf(const SaveRecord& record);
// The value of one saved field.
int savedValue(const SaveRecord& record, int GameState::*field);

}  // namespace kite
