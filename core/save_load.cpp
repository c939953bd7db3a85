// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/save_load.hpp"

#include "core/calendar.hpp"
#include "core/game_state.hpp"
#include "core/main_window.hpp"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

namespace kite {

namespace {

// A float's bits and back. (std::bit_cast would do, but not every standard
// library the game is built with has it yet: the WebAssembly one has not.)
std::uint32_t bitsOf(float value)
{
    // The assert guarantees that memcpy copies exactly the float's four bytes, so the result is
    // its bit pattern and encodeSaveRecord can split it into bytes.
    static_assert(sizeof(float) == sizeof(std::uint32_t));
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// Inverse of bitsOf. A value read back keeps its bits exactly, NaN and infinity included;
// whyNotLoadable is what turns those away.
float floatOf(std::uint32_t bits)
{
    float value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// The twenty saved fields in record order: field i lies at byte 4 * i.
constexpr std::array<SavedField, saveFieldCount> fieldTable = {{
    {&GameState::stamina, "体力"},
    {&GameState::intellect, "智力"},
    {&GameState::charm, "魅力"},
    {&GameState::sociability, "交际"},
    {&GameState::cultivation, "修养"},
    {&GameState::looks, "容姿"},
    {&GameState::martial, "武力"},
    {&GameState::temperament, "气质"},
    {&GameState::medicine, "药品"},
    {&GameState::maturity, "成熟度"},
    {&GameState::favour, "好感度"},
    {&GameState::money, "金钱"},
    {&GameState::year, "年份"},
    {&GameState::month, "月份"},
    {&GameState::day, "日子"},
    {&GameState::girlsMet, "相识记录"},
    {&GameState::schoolVisits, "上学次数"},
    {&GameState::jobVisits, "打工次数"},
    {&GameState::shopVisits, "购物次数"},
    {&GameState::streetWins, "打架胜利次数"},
}};

void pressSave(MainWindow& w)
{
    GameState& s = w.state;
    // The range check runs before anything is written, so a state with any field too large for a
    // float leaves the old file as it was; the write's own Failure then takes its place.
    Failure failure = whyNotSavable(s);
    if (failure.empty())
        failure = writeSaveFile(std::filesystem::path(saveFileName), recordFromState(s));
    MainWindow::enable(w.Picture1);
    if (failure.empty())
        w.announceNotebook(MomentKind::Saved);
    // The date shown is the one just recorded, read from the same state the record was built from.
    if (failure.empty())
        w.say(
            T("save_load.press_save",
              "保存至此的游戏进度,已经完成,请继续吧!\r\n纪录时间是:{year} 年 {month} 月 {day} 日"),
            dateArgs(s.year, s.month, s.day));
    else
        w.say(T("save_load.save_failed", "保存进度失败:{reason}"), {verbatim("reason", failure)});
    // Also after a failure: the player may open the notebook and try again.
    MainWindow::disable(w.Command15);
    // Both the save and load buttons close after either outcome, and the outing buttons and
    // Command11 open again.
    MainWindow::disable(w.Command16);
    MainWindow::enable(w.outingButtons());
    MainWindow::enable(w.Command11);
}

void pressLoad(MainWindow& w)
{
    GameState& s = w.state;
    SaveRecord record;
    // On failure `record` stays default and the game state is not touched.
    const Failure failure = readSaveFile(std::filesystem::path(saveFileName), record);
    if (failure.empty()) {
        // applySaveRecord needs a loadable record; readSaveFile fills `record` only after
        // parseSaveBytes has passed it through whyNotLoadable.
        applySaveRecord(record, s);
        showDateLabel(w);  // the saved date as it was, not normalised
        w.announceNotebook(MomentKind::Loaded);
        w.say(
            T("save_load.press_load",
              "读取上一次的游戏进度,已经完成,请继续吧!\r\n进度时间为: {year} 年 {month} 月 {day} 日"),
            dateArgs(s.year, s.month, s.day));
    } else {
        w.say(T("save_load.load_failed", "读取进度失败:{reason}"), {verbatim("reason", failure)});
    }
    // Also after a failure, so that a player who skipped the tutorial with
    // nothing saved goes on with the new game instead of being stuck.
    MainWindow::enable(w.Picture1);
    MainWindow::disable(w.Command15);
    MainWindow::disable(w.Command16);
    MainWindow::enable(w.outingButtons());
}

}  // namespace

std::span<const SavedField, saveFieldCount> savedFields()
{
    return fieldTable;
}

bool isLoadableValue(float value)
{
    // For example, 2.5 fails the trunc test, NaN fails isfinite, and 20000000.0 is whole but above
    // 16777216, so all three are refused.
    return std::isfinite(value) && std::trunc(value) == value &&
           std::fabs(value) <= static_cast<float>(largestExactWhole);
}

Failure whyNotSavable(const GameState& state)
{
    for (const SavedField& f : fieldTable) {
        // Widening to long long before abs keeps the magnitude of INT_MIN from overflowing. Only
        // the first offending field, in record order, is named.
        if (std::abs(static_cast<long long>(state.*f.field)) > largestExactWhole)
            return std::string(f.label) + "的数值太大,存档无法保存";
    }
    return {};
}

SaveRecord recordFromState(const GameState& state)
{
    SaveRecord record;
    // Each int converts exactly only because callers have run whyNotSavable first; this loop does
    // no check of its own.
    for (std::size_t i = 0; i < saveFieldCount; ++i)
        record.values[i] = static_cast<float>(state.*fieldTable[i].field);
    return record;
}

SaveBytes encodeSaveRecord(const SaveRecord& record)
{
    SaveBytes bytes{};
    // Little-endian by shifting, whatever the host's byte order: 1.0f has bits 0x3F800000, so
    // field i gets bytes 00 00 80 3F at 4i to 4i+3.
    for (std::size_t i = 0; i < saveFieldCount; ++i) {
        const std::uint32_t bits = bitsOf(record.values[i]);
        for (std::size_t b = 0; b < 4; ++b)
            bytes[4 * i + b] = static_cast<unsigned char>(bits >> (8 * b));
    }
    return bytes;
}

SaveRecord decodeSaveRecord(std::span<const unsigned char, saveRecordSize> bytes)
{
    SaveRecord record;
    for (std::size_t i = 0; i < saveFieldCount; ++i) {
        std::uint32_t bits = 0;
        for (std::size_t b = 0; b < 4; ++b)
            bits |= static_cast<std::uint32_t>(bytes[4 * i + b]) << (8 * b);
        record.values[i] = floatOf(bits);
    }
    return record;
}

Failure whyNotLoadable(const SaveRecord& record)
{
    // Stops at the first invalid value, so the message names one field even when several are bad.
    for (std::size_t i = 0; i < saveFieldCount; ++i) {
        if (!isLoadableValue(record.values[i]))
            return "存档文件已损坏," + std::string(fieldTable[i].label) + "的数值无效";
    }
    return {};
}

void applySaveRecord(const SaveRecord& record, GameState& state)
{
    for (std::size_t i = 0; i < saveFieldCount; ++i)
        state.*fieldTable[i].field = static_cast<int>(record.values[i]);
}

Failure parseSaveBytes(std::span<const unsigned char> bytes, SaveRecord& record)
{
    // A short file is refused with its length. Bytes past the first 80 are ignored.
    if (bytes.size() < saveRecordSize)
        return "存档文件不完整,只有 " + num(static_cast<int>(bytes.size())) + " 个字节";
    // Decoded into a local, so `record` keeps its old contents when validation fails.
    const SaveRecord candidate = decodeSaveRecord(bytes.first<saveRecordSize>());
    if (Failure failure = whyNotLoadable(candidate); !failure.empty())
        return failure;
    record = candidate;
    return {};
}

void addSaveLoad(MainWindowHandlers& handlers)
{
    handlers.clicks.emplace("Command15", pressSave);
    handlers.clicks.emplace("Command16", pressLoad);
}

Failure writeSaveFile(const std::filesystem::path& file, const SaveRecord& record)
{
    return saveFileStart(file, encodeSaveRecord(record));
}

Failure readSaveFile(const std::filesystem::path& file, SaveRecord& record)
{
    std::vector<unsigned char> bytes;
    // Asks for the first saveRecordSize bytes only; parseSaveBytes still checks that that many
    // arrived.
    if (Failure failure = readFileStart(file, saveRecordSize, bytes); !failure.empty())
        return failure;
    return parseSaveBytes(bytes, record);
}

}  // namespace kite
