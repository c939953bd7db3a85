// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/mci_command.hpp"

#include <array>
#include <charconv>
#include <vector>

namespace kite {

namespace {

// ASCII only: every other byte, including each byte of UTF-8 Chinese text, passes through
// unchanged.
char lower(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string lowered(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        c = lower(c);
    return out;
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Splits on blanks; a token that starts with a double quote runs to the next
// one, so a file name may contain blanks. Runs of blanks count as one, as in
// "parent  1234".
bool tokenize(std::string_view text, std::vector<std::string>& tokens)
{
    // For example, open "my file.mid" alias m gives four tokens: open, my file.mid, alias, m. A
    // quote opens a token only at its start, so a"b stays one token with its quote. A closing
    // quote needs no blank after it, so "a"b gives a and b. "" gives an empty token, which later
    // counts as a missing device or value.
    std::size_t i = 0;
    while (i < text.size()) {
        if (isBlank(text[i])) {
            ++i;
            continue;
        }
        if (text[i] == '"') {
            const std::size_t close = text.find('"', i + 1);
            // An unclosed quote fails the whole parse; the tokens already pushed are left in the
            // vector.
            if (close == std::string_view::npos)
                return false;
            tokens.emplace_back(text.substr(i + 1, close - i - 1));
            i = close + 1;
            continue;
        }
        const std::size_t start = i;
        while (i < text.size() && !isBlank(text[i]))
            ++i;
        tokens.emplace_back(text.substr(start, i - start));
    }
    return true;
}

std::optional<MciVerb> verbFromWord(std::string_view word)
{
    static constexpr std::array<MciVerb, 5> verbs = {MciVerb::Open, MciVerb::Play, MciVerb::Close,
                                                     MciVerb::Stop, MciVerb::Break};
    for (MciVerb verb : verbs)
        if (equalsIgnoringCase(word, mciVerbName(verb)))
            return verb;
    return std::nullopt;
}

// from_chars rejects a sign, leading blanks and values above 2^64 - 1, and the ptr check refuses
// trailing text such as 12ms.
std::optional<std::uint64_t> parseNumber(std::string_view text)
{
    std::uint64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end)
        return std::nullopt;
    return value;
}

// Which options each verb takes; anything else is refused by name.
bool accepts(MciVerb verb, std::string_view option)
{
    // wait is the one option every verb takes, even close and stop.
    if (option == "wait")
        return true;
    switch (verb) {
    case MciVerb::Open:
        return option == "type" || option == "alias" || option == "parent" || option == "style";
    case MciVerb::Play: return option == "from" || option == "to";
    case MciVerb::Break: return option == "on" || option == "off";
    case MciVerb::Close:
    case MciVerb::Stop: return false;
    }
    // Reached only for a value outside the enumerators.
    return false;
}

// Reads the tokens after the verb and the device into result.command and keeps only the first
// fault it meets.
class OptionReader {
public:
    OptionReader(const std::vector<std::string>& tokens, MciParse& result)
        : tokens_(tokens),
          result_(result)
    {}

    void readAll()
    {
        MciCommand& c = result_.command;
        while (next_ < tokens_.size() && !result_.error) {
            // The word is lowered for matching, but an UnknownOption fault reports the token as it
            // was written.
            const std::string word = lowered(tokens_[next_++]);
            if (!accepts(c.verb, word)) {
                fail(MciFault::UnknownOption, tokens_[next_ - 1]);
            } else if (word == "wait") {
                if (c.wait)
                    fail(MciFault::RepeatedOption, word);
                c.wait = true;
            } else if (word == "off") {
                // on and off share the breakKey slot, so a break command takes only one of them,
                // once: off after on 5 is repeated, and on after off finds the slot already
                // holding 0.
                if (c.breakKey)
                    fail(MciFault::RepeatedOption, word);
                c.breakKey = 0;
            } else if (word == "type") {
                text(word, c.type);
            } else if (word == "alias") {
                text(word, c.alias);
            } else if (word == "parent") {
                number(word, c.parent);
            } else if (word == "style") {
                number(word, c.style);
            } else if (word == "from") {
                number(word, c.from);
            } else if (word == "to") {
                number(word, c.to);
            } else if (word == "on") {
                // For example, on 114 stores 114. on 0 or on 256 fails as BadNumber naming the
                // number, since value() has already moved next_ past it.
                number(word, c.breakKey);
                // A key code names one key: 1 to 255.
                if (!result_.error && (*c.breakKey == 0 || *c.breakKey > 255))
                    fail(MciFault::BadNumber, tokens_[next_ - 1]);
            }
        }
    }

private:
    // Only the first fault is kept; readAll stops after it, and a later call would change nothing.
    void fail(MciFault fault, std::string detail)
    {
        if (!result_.error)
            result_.error = {fault, std::move(detail)};
    }

    const std::string* value(const std::string& option)
    {
        // A token made empty by "" counts as missing. Any other next token is taken as the value,
        // even an option word: alias wait sets the alias to wait.
        if (next_ >= tokens_.size() || tokens_[next_].empty()) {
            fail(MciFault::MissingValue, option);
            return nullptr;
        }
        return &tokens_[next_++];
    }

    void text(const std::string& option, std::optional<std::string>& slot)
    {
        if (slot) {
            fail(MciFault::RepeatedOption, option);
            return;
        }
        if (const std::string* v = value(option))
            slot = *v;
    }

    void number(const std::string& option, std::optional<std::uint64_t>& slot)
    {
        if (slot) {
            fail(MciFault::RepeatedOption, option);
            return;
        }
        const std::string* v = value(option);
        if (!v)
            return;
        // A bad number leaves the slot empty, so a later repeat of the option does not also report
        // it as repeated.
        slot = parseNumber(*v);
        if (!slot)
            fail(MciFault::BadNumber, *v);
    }

    const std::vector<std::string>& tokens_;
    MciParse& result_;
    // Starts past the verb (token 0) and the device (token 1).
    std::size_t next_ = 2;
};

}  // namespace

// Sizes are compared first; letters are folded as ASCII only.
bool equalsIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i]))
            return false;
    return true;
}

std::string_view mciVerbName(MciVerb verb)
{
    switch (verb) {
    case MciVerb::Open: return "open";
    case MciVerb::Play: return "play";
    case MciVerb::Close: return "close";
    case MciVerb::Stop: return "stop";
    case MciVerb::Break: return "break";
    }
    return "";
}

MciParse parseMciCommand(std::string_view text)
{
    MciParse result;
    std::vector<std::string> tokens;
    if (!tokenize(text, tokens)) {
        result.error = {MciFault::UnclosedQuote, {}};
        return result;
    }
    if (tokens.empty()) {
        result.error = {MciFault::EmptyCommand, {}};
        return result;
    }
    const std::optional<MciVerb> verb = verbFromWord(tokens[0]);
    if (!verb) {
        result.error = {MciFault::UnknownCommand, tokens[0]};
        return result;
    }
    result.command.verb = *verb;
    // An empty second token, as from open "", counts as no device at all.
    if (tokens.size() < 2 || tokens[1].empty()) {
        result.error = {MciFault::MissingDevice, {}};
        return result;
    }
    result.command.device = tokens[1];
    OptionReader(tokens, result).readAll();
    // On any fault the whole command is reset to its defaults, verb and device included, so no
    // half-parsed command reaches the caller.
    if (result.error)
        result.command = MciCommand{};
    return result;
}

std::string mciFailureMessage(std::string_view command, const MciError& error)
{
    return "无法执行媒体命令 \"" + std::string(command) + "\": " + error.reason();
}

std::string MciError::reason() const
{
    // Every fault but DeviceFailed shows detail in quotes; DeviceFailed shows it bare after a
    // colon.
    const std::string quoted = "\"" + detail + "\"";
    switch (fault) {
    case MciFault::None: return "没有错误";
    case MciFault::EmptyCommand: return "命令是空的";
    case MciFault::UnclosedQuote: return "引号没有配对";
    case MciFault::UnknownCommand: return "不认识的命令 " + quoted;
    case MciFault::MissingDevice: return "没有指定设备或文件";
    case MciFault::MissingValue: return "选项 " + quoted + " 后面缺少内容";
    case MciFault::BadNumber: return quoted + " 不是有效的数值";
    case MciFault::UnknownOption: return "这个命令不接受选项 " + quoted;
    case MciFault::RepeatedOption: return "选项 " + quoted + " 重复了";
    case MciFault::UnknownType: return "不认识的设备类型 " + quoted;
    case MciFault::FileNotFound: return "找不到文件 " + quoted;
    case MciFault::BadFile: return "文件 " + quoted + " 的格式不对";
    case MciFault::NotOpen: return "设备 " + quoted + " 没有打开";
    case MciFault::AlreadyOpen: return "设备名 " + quoted + " 已经在使用";
    case MciFault::Unsupported: return "暂不支持 " + quoted;
    case MciFault::DeviceFailed: return "设备出错: " + detail;
    }
    return "未知错误";
}

}  // namespace kite
