// SPDX-License-Identifier: GPL-3.0-or-later
// The moments the main window tells while a game is played: each one once,
// in order, on the very click (or tick) that brings it about.

#include "tests/romance/confession_fixture.hpp"
#include "tests/support/room_fixture.hpp"

#include <ostream>
#include <string>
#include <vector>

namespace kite::testing {
namespace {

// The first characters of a text: enough to tell the story's lines apart.
std::string opening(const std::string& text, int characters = 12)
{
    std::size_t end = 0;
    for (int n = 0; end < text.size() && n < characters; ++n) {
        ++end;
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
            ++end;
    }
    return text.substr(0, end);
}

std::string dateOf(const Moment& m)
{
    return std::to_string(m.date.year) + "-" + std::to_string(m.date.month) + "-" +
           std::to_string(m.date.day);
}

std::string describe(const Moment& m)
{
    switch (m.kind) {
    case MomentKind::Text: return "Text " + opening(m.text);
    case MomentKind::Question: return "Question " + opening(m.text);
    case MomentKind::Answered: return m.yes ? "Answered 是" : "Answered 否";
    case MomentKind::Free: return "Free " + dateOf(m);
    case MomentKind::ConfessionDue: return "ConfessionDue " + dateOf(m);
    case MomentKind::Saved: return "Saved " + dateOf(m);
    case MomentKind::Loaded: return "Loaded " + dateOf(m);
    case MomentKind::WindowOpened: return "WindowOpened " + m.window;
    case MomentKind::WindowClosed: return "WindowClosed " + m.window;
    case MomentKind::MessageBox: return "MessageBox " + m.text;
    }
    return "?";
}

// A game from its first window to the confession call, with a folder of its
// own for the notebook's record. Each scripted game starts after the
// tutorial, counting its clicks from one.
class MomentsTest : public ConfessionFixture {
public:
    void tutorial() {}  // the fixture has played it from the start

    void schoolWeek()
    {
        goToSchool(1);
        studyWeek(w().Command5, {goodDay(), goodDay(), goodDay(), goodDay(), goodDay()});
        goHome(1);
    }

    void streetFight()
    {
        state().stamina = 100;
        state().martial = 30;  // every blow beats the thugs
        click(w().Command11);  // 离家出走?
        click(w().Option1);
        pressContinue(2);  // sets out on the road
        clock.advance(11000);
        pressContinue(5);  // up to the thugs' question
        click(w().Option2);
        click(w().Option1);  // the player changes his mind: 是
        pressContinue();     // the fight starts
        state().enemyStamina = 3;
        pressContinue();  // the status and its question
        click(w().Option1);
        rnd({0.5});
        pressContinue();  // the blow
        clock.advance(5000);
        pressContinue(2);  // the spoils, then home
    }

    void saveAndLoad()
    {
        click(w().Image3);
        click(w().Command15);
        rnd({drawing(5, 10, 5), drawing(3, 5, 1)});
        click(w().Image6);  // three days in bed
        click(w().Image3);
        click(w().Command16);
    }

    void messageBox()
    {
        click(w().Image1);
        app.messageBox("无法打开 media.mid");
        // A box over a text the player has not seen yet: the text first.
        setVerbatimText(w().Text1, "音乐停了");
        app.messageBox("无法播放 media.mid");
    }

    void confessionDue()
    {
        graduate(300, 60);
        phone(1);
    }

    std::vector<std::string> toldSinceStart() const
    {
        std::vector<std::string> lines;
        for (const Told& t : told)
            lines.push_back(std::to_string(t.clicks) + ": " + describe(t.moment));
        return lines;
    }

    WorkFolder folder;
};

struct ScriptedGame {
    const char* name;
    void (MomentsTest::*play)();
    bool fromStart;  // counted from the game's start, not after the tutorial
    std::vector<std::string> told;
};

void PrintTo(const ScriptedGame& game, std::ostream* os)
{
    *os << game.name;
}

class TheGameTells : public MomentsTest, public ::testing::WithParamInterface<ScriptedGame> {};

TEST_P(TheGameTells, EachMomentOnceOnTheEventThatBringsItAbout)
{
    const ScriptedGame& game = GetParam();
    if (!game.fromStart) {
        told.clear();
        clicks = 0;
    }
    (this->*game.play)();
    EXPECT_EQ(toldSinceStart(), game.told);
}

TEST_F(MomentsTest, AMessageBoxStillOpensAfterItIsTold)
{
    app.messageBox("无法打开 media.mid");
    EXPECT_EQ(scripted.host.boxes, std::vector<std::string>{"无法打开 media.mid"});
}

const std::vector<ScriptedGame> scriptedGames = {
    {"Tutorial",
     &MomentsTest::tutorial,
     true,
     {
         "0: WindowOpened Form4",
         "0: Text 请单击右方<继续>按钮来",
         "1: Text 小明 你好!你是否是第一",
         "1: Question 小明 你好!你是否是第一",
         "3: Answered 是",
         "3: Text 欢迎你的到来,以下是游戏",
         "4: Text 现在的位置是主角的家,在",
         "5: Text 当你用鼠标移动到可以选取",
         "6: Text 比如,你想了解自己各方面",
         "7: Text 其它常用的物件有:<记事",
         "8: Text 游戏是以主角在学校学习来",
         "9: Text 所以因在了解主角各项能力",
         "10: Text 学习中可能失败,成功将会",
         "11: Text 当然,并非所有的能力都是",
         "12: Text 三年高校生活结束后就会根",
         "13: Text 好了!其它我就不多说了,",
         "14: Text OK!让我们开始吧!",
         "15: Text 叮咚!",
         "16: Text 嗯?!这个时候有谁会来.",
         "17: Text 阿..是..是灵儿...",
         "18: Text 灵儿:小明同学,真巧这次",
         "19: Text 是..是呀..真巧...",
         "20: Text 灵儿:今后我们可要一起努",
         "21: Text 会的..我会努力的...",
         "22: Text 灵儿:那我先走了!再见!",
         "23: Text 呼!灵儿是越来越可爱了,",
         "24: Text (现在干什么呢?)",
         "24: Free 1999-9-1",
     }},
    {"SchoolWeek",
     &MomentsTest::schoolWeek,
     false,
     {
         "1: Text 这里是学校,和灵儿可是同",
         "2: Text 开始学习<<文理>>科目",
         "2: Text  第一日:除禾日当午,汗",
         "2: Text  第二日:除禾日当午,汗",
         "2: Text  第三日:除禾日当午,汗",
         "2: Text  第四日:除禾日当午,汗",
         "2: Text  第五日:除禾日当午,汗",
         "3: Text 终于回到家了,打算做什么",
         "3: Free 1999-9-6",
     }},
    {"StreetFight",
     &MomentsTest::streetFight,
     false,
     {
         "1: Text 真的打算离家出走吗?要知",
         "1: Question 真的打算离家出走吗?要知",
         "3: Answered 是",
         "3: Text 出发!出发!终于可以过无",
         "4: Text 没想到外面的世界一点也不",
         "4: Text (请单击右方<继续>按钮",
         "5: Text 嗨!小子,有钱有表交出来",
         "6: Text 小明:??",
         "7: Text 不良少年:你小子听到没有",
         "8: Text 小明:今天怎么这么倒霉,",
         "9: Text 你现在的体力:100 武",
         "9: Question 你现在的体力:100 武",
         "12: Answered 是",
         "12: Text 一不作二不休,跟他们拚了",
         "13: Text 你现在的体力:100 武",
         "13: Question 你现在的体力:100 武",
         "15: Answered 是",
         "15: Text 小明 攻击敌人!",
         "15: Text 小明 攻击敌人,敌人损失",
         "15: Text 敌人向 小明 攻击!",
         "15: Text 哈...这么没用,看见了",
         "16: Text 赶快回家吧!",
         "17: Text 终于到家了,做些什么呢?",
         "17: Free 1999-9-12",
     }},
    {"SaveAndLoad",
     &MomentsTest::saveAndLoad,
     false,
     {
         "1: Text 记事本是用来纪录和读取游",
         "2: Saved 1999-9-1",
         "2: Text 保存至此的游戏进度,已经",
         "3: Text 好好休息一下吧...\r\n",
         "3: Free 1999-9-4",
         "4: Text 记事本是用来纪录和读取游",
         "5: Loaded 1999-9-1",
         "5: Text 读取上一次的游戏进度,已",
         "5: Free 1999-9-1",
     }},
    {"MessageBox",
     &MomentsTest::messageBox,
     false,
     {
         "1: Text 这里是挂历,看看今天的日",
         "1: MessageBox 无法打开 media.mid",
         "1: Text 音乐停了",
         "1: MessageBox 无法播放 media.mid",
     }},
    {"ConfessionDue",
     &MomentsTest::confessionDue,
     false,
     {
         "1: Text 这里是学校,和灵儿可是同",
         "2: Text 时光飞逝,一眨眼时间三年",
         "3: Text 你的得分是: 300",
         "4: Text 你的成熟度是: 0",
         "5: Text (给你心目中的女孩打一个",
         "6: Text 好了,现在就可以打电话了",
         "6: ConfessionDue 2002-7-2",
         "7: Text 给谁打电话呢?",
         "8: Text 好吧!就给灵儿打电话.",
         "9: Text 嘟..嘟...",
     }},
};

INSTANTIATE_TEST_SUITE_P(Games, TheGameTells, ::testing::ValuesIn(scriptedGames),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kite::testing
