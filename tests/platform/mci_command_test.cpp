/*
 * Tests for parseMciCommand, which turns one line of text either into an MciCommand holding a
 * verb, a device and the options it was given, or into an MciError holding a fault and the word it
 * concerns. Expected commands are built by small helpers from a default command, so any option a
 * helper does not set must also come out unset for the whole-command equality to hold. Separate
 * tests cover equalsIgnoringCase, the wording of each fault's reason and the failure message that
 * quotes the command as sent.
 */
#include "platform/mci_command.hpp"

#include <gtest/gtest.h>

#include <set>

namespace kite {
namespace {

// Every option left at its default, so the comparison also proves that the parser set nothing
// else.
MciCommand make(MciVerb verb, std::string device)
{
    MciCommand c;
    c.verb = verb;
    c.device = std::move(device);
    return c;
}

struct ParseCase {
    std::string text;
    MciCommand expected;
};

MciCommand videoOpen()
{
    MciCommand c = make(MciVerb::Open, "f:\\program\\avi\\xtsele11.avi");
    c.type = "AVIVideo";
    c.alias = "Animation";
    c.parent = 1234;
    c.style = 1073741824;
    return c;
}

// "on 114" gives key 114 and "off" gives 0. The refusal table rejects "on 0", so 0 can only come
// from "off".
MciCommand withBreak(std::uint64_t key)
{
    MciCommand c = make(MciVerb::Break, "animation");
    c.breakKey = key;
    return c;
}

// Takes the command by value and returns the changed copy.
MciCommand withWait(MciCommand c)
{
    c.wait = true;
    return c;
}

// The quotes are removed and the space inside the name is kept.
MciCommand quotedOpen()
{
    MciCommand c = make(MciVerb::Open, "my music.mid");
    c.alias = "Song";
    return c;
}

MciCommand typedOpen()
{
    MciCommand c = make(MciVerb::Open, "x.wav");
    c.type = "WaveAudio";
    c.alias = "Boom";
    return c;
}

MciCommand playRange()
{
    MciCommand c = make(MciVerb::Play, "media.mid");
    c.from = 0;
    c.to = 5000;
    return c;
}

// 18446744073709551615 is 2^64 − 1, the largest value a std::uint64_t holds; the refusal table
// shows that one more is a BadNumber.
MciCommand hugeParent()
{
    MciCommand c = make(MciVerb::Open, "a.avi");
    c.parent = 18446744073709551615ULL;
    return c;
}

// Verbs and keywords may be in any case and separated by runs of spaces or tabs, while the device
// keeps the case it was written in, as "Animation" shows.
TEST(MciParse, ReadsTheCommandsTheGameSendsAndTheirVariants)
{
    const ParseCase cases[] = {
        {"open media.mid", make(MciVerb::Open, "media.mid")},
        {"Play media.mid", make(MciVerb::Play, "media.mid")},
        {"close media.mid", make(MciVerb::Close, "media.mid")},
        {"PLAY dao.wav", make(MciVerb::Play, "dao.wav")},
        {"stop ao1.wav", make(MciVerb::Stop, "ao1.wav")},
        {"open f:\\program\\avi\\xtsele11.avi type AVIVideo alias Animation parent  1234 style  "
         "1073741824",
         videoOpen()},
        {"break animation on 114", withBreak(114)},
        {"Break animation OFF", withBreak(0)},
        {"play Animation wait", withWait(make(MciVerb::Play, "Animation"))},
        {"close Animation", make(MciVerb::Close, "Animation")},
        {"  open   \"my music.mid\"   alias  Song ", quotedOpen()},
        {"OPEN x.wav\tTYPE WaveAudio ALIAS Boom", typedOpen()},
        {"play media.mid from 0 to 5000", playRange()},
        {"open a.avi parent 18446744073709551615", hugeParent()},
        {"close x.wav WAIT", withWait(make(MciVerb::Close, "x.wav"))},
        {"break animation", make(MciVerb::Break, "animation")},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.text);
        const MciParse parsed = parseMciCommand(c.text);
        EXPECT_FALSE(parsed.error) << parsed.error.reason();
        EXPECT_EQ(parsed.command, c.expected);
    }
}

// detail is the word the fault concerns, empty for faults that concern no word.
struct RefusalCase {
    std::string text;
    MciFault fault;
    std::string detail;
};

// Some rules hold only here. An option is refused by any verb it does not belong to, as "on" is by
// open. "on" and "off" count as one option, so "off" after "on 114" is a repeat. Keywords repeat
// across case, as "PARENT" does. An empty quoted device is missing. A break key must lie from 1 to
// 255.
TEST(MciParse, RefusesMalformedCommandsNamingWhatIsWrong)
{
    const RefusalCase cases[] = {
        {"", MciFault::EmptyCommand, ""},
        {" \t ", MciFault::EmptyCommand, ""},
        {"open \"media.mid", MciFault::UnclosedQuote, ""},
        {"pause media.mid", MciFault::UnknownCommand, "pause"},
        {"opened media.mid", MciFault::UnknownCommand, "opened"},
        {"open", MciFault::MissingDevice, ""},
        {"close \"\"", MciFault::MissingDevice, ""},
        {"open x.avi alias", MciFault::MissingValue, "alias"},
        {"open x.avi type", MciFault::MissingValue, "type"},
        {"open x.avi parent", MciFault::MissingValue, "parent"},
        {"play x.wav from", MciFault::MissingValue, "from"},
        {"break animation on", MciFault::MissingValue, "on"},
        {"open x.avi parent abc", MciFault::BadNumber, "abc"},
        {"open x.avi parent -5", MciFault::BadNumber, "-5"},
        {"open x.avi style 12x", MciFault::BadNumber, "12x"},
        {"open x.avi parent 18446744073709551616", MciFault::BadNumber, "18446744073709551616"},
        {"break animation on 0", MciFault::BadNumber, "0"},
        {"break animation on 256", MciFault::BadNumber, "256"},
        {"play x.wav repeat", MciFault::UnknownOption, "repeat"},
        {"close x.wav alias y", MciFault::UnknownOption, "alias"},
        {"stop x.wav from 0", MciFault::UnknownOption, "from"},
        {"open x.wav on 5", MciFault::UnknownOption, "on"},
        {"open x.avi alias a alias b", MciFault::RepeatedOption, "alias"},
        {"play x.wav wait wait", MciFault::RepeatedOption, "wait"},
        {"break a on 114 off", MciFault::RepeatedOption, "off"},
        {"open x.avi parent 1 PARENT 2", MciFault::RepeatedOption, "parent"},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.text);
        const MciParse parsed = parseMciCommand(c.text);
        // The fault and its detail are compared together, so the right fault naming the wrong word
        // still fails.
        EXPECT_EQ(parsed.error, (MciError{c.fault, c.detail}));
    }
}

// Only ASCII letters are folded; other bytes must match exactly. So a UTF-8 name differing only in
// its ASCII extension's case matches, while one differing in a Chinese character does not.
TEST(MciParse, DeviceNamesCompareWithoutRegardToAsciiCase)
{
    EXPECT_TRUE(equalsIgnoringCase("Animation", "animation"));
    EXPECT_TRUE(equalsIgnoringCase("MEDIA.MID", "media.mid"));
    EXPECT_FALSE(equalsIgnoringCase("media.mid", "media.midi"));
    EXPECT_FALSE(equalsIgnoringCase("ao.wav", "ao1.wav"));
    EXPECT_TRUE(equalsIgnoringCase("音乐.mid", "音乐.MID"));
    EXPECT_FALSE(equalsIgnoringCase("音乐.mid", "音樂.mid"));
}

// Every fault, given the same detail, must give a different reason; insert returns false in
// .second for a reason already seen.
TEST(MciError, ReasonsAreDistinctAndNameTheirSubject)
{
    const MciFault faults[] = {
        MciFault::EmptyCommand,  MciFault::UnclosedQuote,  MciFault::UnknownCommand,
        MciFault::MissingDevice, MciFault::MissingValue,   MciFault::BadNumber,
        MciFault::UnknownOption, MciFault::RepeatedOption, MciFault::UnknownType,
        MciFault::FileNotFound,  MciFault::BadFile,        MciFault::NotOpen,
        MciFault::AlreadyOpen,   MciFault::Unsupported,    MciFault::DeviceFailed,
    };
    std::set<std::string> seen;
    for (MciFault fault : faults) {
        const std::string reason = MciError{fault, "dao.wav"}.reason();
        EXPECT_TRUE(seen.insert(reason).second) << reason;
    }
    EXPECT_EQ((MciError{MciFault::FileNotFound, "media.mid"}.reason()), "找不到文件 \"media.mid\"");
    EXPECT_EQ((MciError{MciFault::NotOpen, "Animation"}.reason()), "设备 \"Animation\" 没有打开");
    EXPECT_EQ((MciError{MciFault::UnknownCommand, "pause"}.reason()), "不认识的命令 \"pause\"");
}

// The command appears exactly as sent, its extra spaces included, followed by the fault's reason.
TEST(MciError, TheFailureMessageQuotesTheCommandAsSent)
{
    EXPECT_EQ(mciFailureMessage("open media.mid", {MciFault::FileNotFound, "media.mid"}),
              "无法执行媒体命令 \"open media.mid\": 找不到文件 \"media.mid\"");
    EXPECT_EQ(mciFailureMessage("close  Animation ", {MciFault::NotOpen, "Animation"}),
              "无法执行媒体命令 \"close  Animation \": 设备 \"Animation\" 没有打开");
}

}  // namespace
}  // namespace kite
