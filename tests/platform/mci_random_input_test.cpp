// The media command parser and session on random commands: a bounded,
// seeded run of what the fuzzers do at length, so that every build checks
// the same promises (see mci_properties.hpp).

#include "tests/platform/mci_properties.hpp"
#include "tests/support/scratch_folder.hpp"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace kite {
namespace {

// Commands made of the words the game uses, near-misses of them and noise,
// so that both accepted and refused commands come up often.
class CommandMaker {
public:
    // A fixed seed gives the same commands on every run.
    explicit CommandMaker(unsigned seed) : gen_(seed) {}

    std::string command()
    {
        // The verbs the parser accepts, plus "pause" as a near-miss, and options of every verb.
        // Also numbers at and beyond the limits, quotes, including a lone one, and runs of
        // whitespace that include "\r\n".
        static const std::vector<std::string> words = {"open",
                                                       "OPEN",
                                                       "Play",
                                                       "close",
                                                       "stop",
                                                       "break",
                                                       "pause",
                                                       "media.mid",
                                                       "Media.MID",
                                                       "dao.wav",
                                                       "ao.wav",
                                                       "clip.avi",
                                                       "missing.wav",
                                                       "Animation",
                                                       "animation",
                                                       "type",
                                                       "AVIVideo",
                                                       "sequencer",
                                                       "waveaudio",
                                                       "alias",
                                                       "parent",
                                                       "style",
                                                       "from",
                                                       "to",
                                                       "on",
                                                       "off",
                                                       "wait",
                                                       "114",
                                                       "0",
                                                       "256",
                                                       "1073741824",
                                                       "18446744073709551616",
                                                       "-1",
                                                       "\"a b.wav\"",
                                                       "\"",
                                                       "\"\"",
                                                       "f:\\program\\avi\\xtsele11.avi",
                                                       "..\\dao.wav",
                                                       "\t",
                                                       "  ",
                                                       "\r\n"};
        std::string text;
        // From 0 to 8 pieces; 0 gives an empty command.
        const int count = static_cast<int>(gen_() % 9);
        for (int i = 0; i < count; ++i) {
            if (!text.empty())
                text += gen_() % 8 ? " " : "";
            // One piece in 12 is 0 to 5 bytes of any value, including NUL and non-ASCII bytes.
            if (gen_() % 12 == 0) {
                for (int b = static_cast<int>(gen_() % 6); b > 0; --b)
                    text.push_back(static_cast<char>(gen_()));
            } else {
                text += words[gen_() % words.size()];
            }
        }
        return text;
    }

private:
    std::mt19937 gen_;
};

TEST(MciRandomInput, TheParserKeepsItsPromisesOnAnyCommand)
{
    // A fixed seed and a fixed count keep the run bounded and repeatable.
    CommandMaker maker(20261213);
    for (int i = 0; i < 20000; ++i) {
        const std::string text = maker.command();
        ASSERT_EQ(test::mciParseProblem(text), "") << "\"" << text << "\"";
    }
}

TEST(MciRandomInput, TheSessionsDevicesMatchTheBackEndsAfterAnySequence)
{
    // Four of the names the maker uses are given files, while "missing.wav" and the xtsele11 path
    // are not. Both opens that find a file and opens that do not come up.
    test::ScratchFolder assets("assets");
    for (const char* name : {"media.mid", "dao.wav", "ao.wav", "clip.avi"})
        assets.write(name, "RIFF");
    CommandMaker maker(7);
    // 300 sequences of 20 commands, each checked in a new session; on failure the whole sequence
    // is shown, one command per line.
    for (int round = 0; round < 300; ++round) {
        std::vector<std::string> lines;
        for (int i = 0; i < 20; ++i)
            lines.push_back(maker.command());
        const std::string problem = test::mciSessionProblem(lines, assets.path());
        std::string shown;
        for (const std::string& line : lines)
            shown += "\n  " + line;
        ASSERT_EQ(problem, "") << "commands:" << shown;
    }
}

}  // namespace
}  // namespace kite
