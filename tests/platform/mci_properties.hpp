/*
 * mciParseProblem parses a text and checks its result against rules that hold for every input: an
 * error must carry a non-empty reason inside its failure message, and an accepted command must
 * have a device, carry only the options of its verb, and keep a break key no greater than 255. It
 * then parses the text upper-cased and requires the same outcome. mciSessionProblem runs lines
 * through that check and through a fresh MciSession driving a TallyBackEnd, comparing the
 * session's open devices with the back end's loaded set after every line and after closeAll.
 * linesOf splits a text into those lines.
 */
#pragma once
// What must hold for any text given to the media command parser and for any
// sequence of commands given to a session, whatever the bytes. Shared by the
// libFuzzer target and the bounded random test of the ordinary suite: each
// returns an empty string when all is well, else what broke.

#include "platform/mci_command.hpp"
#include "platform/mci_session.hpp"

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace kite::test {

// Only ASCII letters change, so UTF-8 bytes and all other bytes pass through as they are.
inline std::string upperCased(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return out;
}

// Both absent, or both present and equal apart from ASCII case.
inline bool sameIgnoringCase(const std::optional<std::string>& a,
                             const std::optional<std::string>& b)
{
    return a.has_value() == b.has_value() && (!a || equalsIgnoringCase(*a, *b));
}

inline std::string mciParseProblem(std::string_view text)
{
    const MciParse parsed = parseMciCommand(text);
    const MciCommand& c = parsed.command;
    if (parsed.error) {
        const std::string message = mciFailureMessage(text, parsed.error);
        if (message.find(parsed.error.reason()) == std::string::npos ||
            parsed.error.reason().empty())
            return "the failure message lacks its reason";
    } else {
        if (c.device.empty())
            return "a command without a device was accepted";
        if (c.verb != MciVerb::Open && (c.type || c.alias || c.parent || c.style))
            return "an open option was accepted by " + std::string(mciVerbName(c.verb));
        if (c.verb != MciVerb::Play && (c.from || c.to))
            return "a play option was accepted by " + std::string(mciVerbName(c.verb));
        if (c.verb != MciVerb::Break && c.breakKey)
            return "a break option was accepted by " + std::string(mciVerbName(c.verb));
        if (c.breakKey && *c.breakKey > 255)
            return "break key out of range";
        if ((c.type && c.type->empty()) || (c.alias && c.alias->empty()))
            return "an empty option value was accepted";
    }
    // Keywords are case-insensitive and names compare without case: shouting
    // the whole command must mean the same.
    const MciParse loud = parseMciCommand(upperCased(text));
    // Only the fault is compared, since the detail of the upper-cased text may itself be
    // upper-cased.
    if (loud.error.fault != parsed.error.fault)
        return "upper case changes the outcome";
    const MciCommand& l = loud.command;
    // Names compare without case and numbers and flags compare exactly, matching the parser's
    // rules.
    if (l.verb != c.verb || !equalsIgnoringCase(l.device, c.device) ||
        !sameIgnoringCase(l.type, c.type) || !sameIgnoringCase(l.alias, c.alias) ||
        l.parent != c.parent || l.style != c.style || l.from != c.from || l.to != c.to ||
        l.breakKey != c.breakKey || l.wait != c.wait)
        return "upper case changes the command";
    return {};
}

// A back end that takes everything and remembers what is loaded.
class TallyBackEnd : public MediaBackEnd {
public:
    // insert's .second is false when the id is already loaded. problem keeps only the latest
    // complaint, and each call answers with a default MciError.
    MciError load(const MciDevice& device) override
    {
        if (!loaded.insert(device.id).second)
            problem = "a device was loaded twice";
        return {};
    }
    MciError play(const MciDevice& device, bool) override
    {
        if (!loaded.count(device.id))
            problem = "a device was played before it was loaded";
        return {};
    }
    void stop(const MciDevice& device) override
    {
        if (!loaded.count(device.id))
            problem = "a device was stopped before it was loaded";
    }
    // erase returns how many ids it removed, so anything but 1 means the device was not loaded.
    void unload(const MciDevice& device) override
    {
        if (loaded.erase(device.id) != 1)
            problem = "a device was unloaded that was not loaded";
    }

    // Ids of the devices loaded and not yet unloaded.
    std::set<int> loaded;
    std::string problem;
};

// Runs each line as one command of a session whose files live in `assets`.
inline std::string mciSessionProblem(const std::vector<std::string>& lines,
                                     const std::filesystem::path& assets)
{
    // A fresh session and back end for each call, so every sequence starts with nothing open.
    MciSession session(assets, assets);
    TallyBackEnd backEnd;
    for (const std::string& line : lines) {
        if (std::string p = mciParseProblem(line); !p.empty())
            return p + " in \"" + line + "\"";
        session.execute(line, backEnd);
        if (!backEnd.problem.empty())
            return backEnd.problem + " after \"" + line + "\"";
        // Names are upper-cased before insertion, so two devices differing only in case count as a
        // clash.
        std::set<std::string> names;
        for (const MciDevice& device : session.devices()) {
            if (!names.insert(upperCased(device.name)).second)
                return "two open devices are both called " + device.name;
            if (!backEnd.loaded.count(device.id))
                return "an open device is not loaded: " + device.name;
        }
        // Every open device is loaded, and the sizes are equal, so the loaded set is exactly the
        // open devices.
        if (backEnd.loaded.size() != session.devices().size())
            return "a closed device stayed loaded";
    }
    // closeAll must unload every device and leave the session with none.
    session.closeAll(backEnd);
    if (!backEnd.problem.empty())
        return backEnd.problem + " when closing";
    if (!backEnd.loaded.empty() || !session.devices().empty())
        return "closing all left a device open";
    return {};
}

// Splits on '\n' and keeps empty lines: "a\n" gives "a" and "", and "" gives one empty line. A
// '\r' stays part of its line.
inline std::vector<std::string> linesOf(std::string_view text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start <= text.size()) {
        // find returns npos for the last line, and min turns it into the text's end.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        lines.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

}  // namespace kite::test
