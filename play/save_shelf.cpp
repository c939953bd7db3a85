// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/save_shelf.hpp"

#include "core/calendar.hpp"
#include "core/game_state.hpp"
#include "core/main_window.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <iomanip>
#include <sstream>
#include <string_view>
#include <system_error>

namespace kite {

namespace fs = std::filesystem;

namespace {

// One shelf of files: its kind, the subfolder under the data folder, and the prefix its file names
// start with.
struct ShelfFolder {
    ShelfKind kind;
    std::string_view folder;
    std::string_view prefix;
};

constexpr ShelfFolder autosaves{ShelfKind::Autosave, "autosave", "auto-"};
constexpr ShelfFolder backups{ShelfKind::Backup, "backup", "backup-"};
constexpr std::string_view recordSuffix = ".rec";
// Marks the autosave of the moment the confession call is due.
constexpr std::string_view confessionMark = "-before-confession";

// What a file name says: its serial and whether it carries the confession mark.
struct ShelfName {
    long long serial = 0;
    bool beforeConfession = false;
};

// Every kind other than Autosave maps to the backups, the Notebook kind included.
const ShelfFolder& folderOf(ShelfKind kind)
{
    return kind == ShelfKind::Autosave ? autosaves : backups;
}

// What one of our file names says ("auto-000012.rec",
// "auto-000013-before-confession.rec"); nothing for any other file, a killed
// save's temporary file among them.
std::optional<ShelfName> parseName(const ShelfFolder& shelf, const fs::path& file)
{
    const std::string whole = file.filename().string();
    std::string_view name = whole;
    // Any file without both the prefix and the ".rec" suffix is left out, a temporary file among
    // them.
    if (!name.starts_with(shelf.prefix) || !name.ends_with(recordSuffix))
        return std::nullopt;
    name.remove_prefix(shelf.prefix.size());
    name.remove_suffix(recordSuffix.size());
    ShelfName parsed;
    // The confession mark is stripped only on autosaves. A backup named with it fails the number
    // check below and is left out.
    if (shelf.kind == ShelfKind::Autosave && name.ends_with(confessionMark)) {
        parsed.beforeConfession = true;
        name.remove_suffix(confessionMark.size());
    }
    const char* last = name.data() + name.size();
    const auto [end, error] = std::from_chars(name.data(), last, parsed.serial);
    // All of what remains must be a positive number. "12x" stops early, "" is empty, and "-5"
    // parses as -5 and is refused as not positive.
    if (error != std::errc() || end != last || name.empty() || parsed.serial <= 0)
        return std::nullopt;
    return parsed;
}

std::chrono::system_clock::time_point writtenAt(const fs::path& file)
{
    std::error_code ec;
    const fs::file_time_type time = fs::last_write_time(file, ec);
    // A file whose time cannot be read gets the clock's epoch, so it sorts as the oldest.
    if (ec)
        return {};
    // The file clock's own epoch is the library's business; measured from
    // one moment taken once, a time stamp reads the same on every standard
    // library, and two files written at the same time read the same.
    static const auto fileNow = fs::file_time_type::clock::now();
    static const auto systemNow = std::chrono::system_clock::now();
    const auto age = fileNow - time;
    return systemNow - std::chrono::duration_cast<std::chrono::system_clock::duration>(age);
}

ShelfEntry entryOf(ShelfKind kind, const fs::path& file, ShelfName name)
{
    ShelfEntry entry;
    entry.kind = kind;
    entry.file = file;
    entry.serial = name.serial;
    entry.beforeConfession = name.beforeConfession;
    entry.written = writtenAt(file);
    SaveRecord record;
    // An empty problem means the file was read and checked. Otherwise the record stays empty and
    // the problem says why.
    entry.problem = readSaveFile(file, record);
    if (entry.problem.empty())
        entry.record = record;
    return entry;
}

// One kind's entries, oldest first.
std::vector<ShelfEntry> entriesOf(const fs::path& root, const ShelfFolder& shelf)
{
    std::vector<ShelfEntry> found;
    std::error_code ec;
    // When the folder is missing or cannot be read, ec is set and the list is empty. An error
    // partway through ends the listing with what was found.
    for (fs::directory_iterator it(root / shelf.folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        if (const auto name = parseName(shelf, it->path()))
            found.push_back(entryOf(shelf.kind, it->path(), *name));
    }
    // Sorting by serial puts the newest at back(), which keepInto relies on.
    std::sort(found.begin(), found.end(),
              [](const ShelfEntry& a, const ShelfEntry& b) { return a.serial < b.serial; });
    return found;
}

std::string fileName(const ShelfFolder& shelf, long long serial, std::string_view mark)
{
    std::ostringstream name;
    // Serials are padded to six digits: 12 becomes "auto-000012.rec". The mark, when there is one,
    // goes before ".rec".
    name << shelf.prefix << std::setw(6) << std::setfill('0') << serial << mark << recordSuffix;
    return name.str();
}

}  // namespace

SaveShelf::SaveShelf(fs::path folder) : folder_(std::move(folder))
{}

fs::path SaveShelf::notebookFile() const
{
    return folder_ / saveFileName;
}

std::vector<ShelfEntry> SaveShelf::entries() const
{
    std::vector<ShelfEntry> all;
    std::error_code ec;
    // symlink_status also reports a link whose target is gone. Such an entry is still listed, with
    // its reading problem.
    if (fs::exists(fs::symlink_status(notebookFile(), ec)))
        all.push_back(entryOf(ShelfKind::Notebook, notebookFile(), {}));
    for (const ShelfFolder* shelf : {&autosaves, &backups}) {
        std::vector<ShelfEntry> kind = entriesOf(folder_, *shelf);
        all.insert(all.end(), kind.begin(), kind.end());
    }
    // File times are only as fine as the system's clock tick: within one
    // kind the serial decides.
    std::stable_sort(all.begin(), all.end(), [](const ShelfEntry& a, const ShelfEntry& b) {
        // Newest time first. At equal times within one kind, the higher serial comes first. Across
        // kinds, the enum order puts the Notebook, then Autosave, then Backup first.
        if (a.written != b.written)
            return a.written > b.written;
        if (a.kind == b.kind)
            return a.serial > b.serial;
        return a.kind < b.kind;
    });
    return all;
}

Failure SaveShelf::keepInto(ShelfKind kind, const SaveRecord& record, std::string_view mark)
{
    const ShelfFolder& shelf = folderOf(kind);
    std::vector<ShelfEntry> existing = entriesOf(folder_, shelf);
    // A record equal to the newest of this kind is skipped only when the confession mark also
    // matches. An unmarked autosave after a marked one with the same values is still written.
    if (!existing.empty() && existing.back().record &&
        existing.back().record->values == record.values &&
        existing.back().beforeConfession == !mark.empty())
        return {};
    std::error_code ec;
    fs::create_directories(folder_ / shelf.folder, ec);
    if (ec)
        return "无法建立文件夹 " + std::string(shelf.folder);
    // The next serial follows the newest one, so deleted files leave gaps and serials are never
    // reused.
    const long long serial = existing.empty() ? 1 : existing.back().serial + 1;
    if (Failure failure =
            writeSaveFile(folder_ / shelf.folder / fileName(shelf, serial, mark), record);
        !failure.empty())
        return failure;
    // The new record is whole on the disk before the oldest goes.
    const std::size_t total = existing.size() + 1;
    // The oldest entries go until kept remain, unreadable files among them. For 10 existing and
    // kept 10, total is 11 and only existing[0] is removed. A removal that fails is not reported.
    for (std::size_t i = 0; i + kept < total; ++i)
        fs::remove(existing[i].file, ec);
    return {};
}

Failure SaveShelf::autosave(const SaveRecord& record, Moment moment)
{
    return keepInto(ShelfKind::Autosave, record,
                    moment == Moment::BeforeConfession ? confessionMark : std::string_view());
}

Failure SaveShelf::keepBackup()
{
    SaveRecord current;
    // When the notebook's file is missing or cannot be loaded, there is nothing to keep, and that
    // counts as success.
    if (!readSaveFile(notebookFile(), current).empty())
        return {};
    return keepInto(ShelfKind::Backup, current, {});
}

Failure SaveShelf::keepReplaced(const SaveRecord& record)
{
    const std::vector<ShelfEntry> before = entriesOf(folder_, backups);
    if (Failure failure = keepInto(ShelfKind::Backup, record, {}); !failure.empty())
        return failure;
    const std::vector<ShelfEntry> kept = entriesOf(folder_, backups);
    std::error_code ec;
    const auto saved = fs::last_write_time(notebookFile(), ec);
    // keepInto also succeeds when it skips a duplicate, so a new newest serial is the only sign
    // that a backup was written.
    const bool added = !kept.empty() &&
                       (before.empty() || kept.back().serial != before.back().serial);
    if (!added || ec)
        return {};
    // The time of the save that replaced it: the list puts the notebook's
    // record first among records of one time. Only the order of the list
    // depends on it: a file time that cannot be set lists the backup higher.
    fs::last_write_time(kept.back().file, saved, ec);
    return {};
}

Failure SaveShelf::restore(const ShelfEntry& entry)
{
    // Restoring the notebook's own record would change nothing.
    if (entry.kind == ShelfKind::Notebook)
        return {};
    return importFrom(entry.file);
}

Failure SaveShelf::remove(const ShelfEntry& entry)
{
    if (entry.kind == ShelfKind::Notebook)
        return "笔记本的存档 " + std::string(saveFileName) + " 不能删除";
    std::error_code ec;
    // fs::remove returns false when there was no file, and that is reported as a failure too.
    if (!fs::remove(entry.file, ec) || ec)
        return "无法删除 " + entry.file.filename().string();
    return {};
}

Failure SaveShelf::exportTo(const ShelfEntry& entry, const fs::path& file)
{
    SaveRecord record;
    // The record is read and checked first, so an entry with a problem cannot be exported.
    if (Failure failure = readSaveFile(entry.file, record); !failure.empty())
        return failure;
    return writeSaveFile(file, record);
}

Failure SaveShelf::importFrom(const fs::path& file)
{
    // Read and checked before anything changes, so that a backup that is
    // about to be dropped can still be restored.
    SaveRecord record;
    if (Failure failure = readSaveFile(file, record); !failure.empty())
        return failure;
    return importRecord(record);
}

Failure SaveShelf::importRecord(const SaveRecord& record)
{
    // The player's record is never replaced without being kept.
    SaveRecord current;
    // An identical record makes no backup and no write.
    if (readSaveFile(notebookFile(), current).empty() && current.values == record.values)
        return {};
    // A failed backup stops the import before the notebook's file is touched.
    if (Failure failure = keepBackup(); !failure.empty())
        return failure;
    return writeSaveFile(notebookFile(), record);
}

int savedValue(const SaveRecord& record, int GameState::*field)
{
    // The record's values follow the order of savedFields, so the index of the matching member
    // pointer is the value's index. A field that is not saved reads as 0.
    const auto fields = savedFields();
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (fields[i].field == field)
            return static_cast<int>(record.values[i]);
    return 0;
}

std::string gameDateOf(const SaveRecord& record)
{
    return num(savedValue(record, &GameState::year)) + " 年 " +
           num(savedValue(record, &GameState::month)) + " 月 " +
           num(savedValue(record, &GameState::day)) + " 日";
}

std::string figuresOf(const SaveRecord& record)
{
    constexpr std::array<int GameState::*, 6> mainFigures = {
        &GameState::stamina, &GameState::intellect, &GameState::charm,
        &GameState::martial, &GameState::favour,    &GameState::money,
    };
    std::string text;
    // The figures come in savedFields order, not in the order of mainFigures, and are separated by
    // two spaces.
    for (const SavedField& f : savedFields()) {
        if (std::find(mainFigures.begin(), mainFigures.end(), f.field) == mainFigures.end())
            continue;
        if (!text.empty())
            text += "  ";
        text += std::string(f.label) + " " + num(savedValue(record, f.field));
    }
    return text;
}

Phrase gameDateWordsOf(const SaveRecord& record)
{
    return phrase(dateLabel, dateArgs(savedValue(record, &GameState::year),
                                      savedValue(record, &GameState::month),
                                      savedValue(record, &GameState::day)));
}

Phrase figuresWordsOf(const SaveRecord& record)
{
    // The main figures in the record's order, as figuresOf writes them.
    static constexpr Template figures = T(
        "save_row.figures",
        "体力 {stamina}  智力 {intellect}  魅力 {charm}  武力 {martial}  好感度 {favour}  金钱 {money}");
    const auto value = [&record](std::string_view name, int GameState::*field) {
        return number(name, savedValue(record, field));
    };
    // The template fixes the order of the figures, whatever the order of savedFields.
    return phrase(figures,
                  {value("stamina", &GameState::stamina), value("intellect", &GameState::intellect),
                   value("charm", &GameState::charm), value("martial", &GameState::martial),
                   value("favour", &GameState::favour), value("money", &GameState::money)});
}

}  // namespace kite
