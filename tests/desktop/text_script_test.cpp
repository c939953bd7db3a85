// SPDX-License-Identifier: GPL-3.0-or-later
// Traditional characters for players who read them: which the system's
// language asks for, the conversion of phrases as each place writes them,
// every text of the game drawable in the Traditional font, and the view
// showing the room in them while the game keeps its own.

#include "desktop/text_script.hpp"
#include "desktop/windows/history_window.hpp"
#include "tests/desktop/game_view_fixture.hpp"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRawFont>
#include <QTimer>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace kite {
namespace {

namespace fs = std::filesystem;

// Each locale is checked three ways. With nothing chosen, zh_TW gives Taiwan, zh_HK and zh_MO give
// HongKong, and every other locale gives Simplified. With Traditional chosen, the Hong Kong
// locales keep HongKong and every other locale gets Taiwan. With Simplified chosen, every locale
// gives Simplified.
TEST(TextScript, TheSystemsLanguageAndThePlayersChoiceGiveTheCharacters)
{
    struct Case {
        const char* locale;
        Script system;       // nothing chosen yet
        Script traditional;  // 繁體 chosen by hand
    };
    const Case cases[] = {
        {"zh_TW", Script::Taiwan, Script::Taiwan},
        {"zh_HK", Script::HongKong, Script::HongKong},
        {"zh_MO", Script::HongKong, Script::HongKong},
        {"zh_CN", Script::Simplified, Script::Taiwan},
        {"zh_SG", Script::Simplified, Script::Taiwan},
        {"en_US", Script::Simplified, Script::Taiwan},
        {"C", Script::Simplified, Script::Taiwan},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        const QLocale locale(c.locale);
        EXPECT_EQ(chosenScript(ScriptChoice::System, locale), c.system);
        EXPECT_EQ(chosenScript(ScriptChoice::Traditional, locale), c.traditional);
        EXPECT_EQ(chosenScript(ScriptChoice::Simplified, locale), Script::Simplified);
    }
}

TEST(TextScript, PhrasesAreConvertedAsEachPlaceWritesThem)
{
    struct Case {
        const char* simplified;
        const char* taiwan;
        const char* hongKong;
    };
    // 软件 shows that the two places differ in wording, not only in characters (軟體 against 軟件). The
    // empty case must come back empty.
    const Case cases[] = {
        {"继续", "繼續", "繼續"},
        {"软件", "軟體", "軟件"},
        {"片头播放中可以按<F3>功能键强制退出!", "片頭播放中可以按<F3>功能鍵強制退出!",
         "片頭播放中可以按<F3>功能鍵強制退出!"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.simplified);
        const QString text = QString::fromUtf8(c.simplified);
        EXPECT_EQ(convertedText(text, Script::Taiwan), QString::fromUtf8(c.taiwan));
        EXPECT_EQ(convertedText(text, Script::HongKong), QString::fromUtf8(c.hongKong));
        EXPECT_EQ(convertedText(text, Script::Simplified), text);
    }
}

// The string literals of a C++ source that hold more than ASCII: every text
// the game shows is written in one (adjacent pieces come separately).
std::vector<std::string> chineseLiterals(const std::string& source)
{
    std::vector<std::string> found;
    // The source is walked byte by byte, and comments are skipped so that a quote inside one never
    // opens a literal.
    for (std::size_t i = 0; i < source.size(); ++i) {
        const char c = source[i];
        if (c == '/' && i + 1 < source.size() && source[i + 1] == '/') {
            // This lands on the newline, and the loop's ++i steps past it. A final comment with no
            // newline ends the scan.
            i = source.find('\n', i);
            if (i == std::string::npos)
                break;
        } else if (c == '/' && i + 1 < source.size() && source[i + 1] == '*') {
            // The ++i below puts i on the closing '/', so the loop's ++i moves beyond the comment.
            i = source.find("*/", i + 2);
            if (i == std::string::npos)
                break;
            ++i;
        } else if (c == '\'' || c == '"') {
            // Character literals are scanned too, so that '"' does not open a string, but only
            // double-quoted text is kept. After a backslash only the next byte is stored, so \"
            // stays inside the literal and "\n" is recorded as 'n'.
            std::string literal;
            for (++i; i < source.size() && source[i] != c; ++i) {
                if (source[i] == '\\' && i + 1 < source.size())
                    ++i;
                literal += source[i];
            }
            // Any byte of 0x80 or above means non-ASCII UTF-8. For example, 继续 is six such bytes.
            const bool wide = std::any_of(literal.begin(), literal.end(), [](char b) {
                return static_cast<unsigned char>(b) >= 0x80;
            });
            if (c == '"' && wide)
                found.push_back(literal);
        }
    }
    return found;
}

TEST(TextScript, EveryTextOfTheGameHasItsGlyphsInTheTraditionalFont)
{
    // QRawFont resolves the font that is actually installed. If the Taiwan family is absent, a
    // fallback with another family name is returned and the assertion fails, naming the package to
    // install.
    QFont font(chineseFamily(Script::Taiwan));
    font.setPixelSize(12);
    const QRawFont traditional = QRawFont::fromFont(font);
    ASSERT_EQ(traditional.familyName(), chineseFamily(Script::Taiwan)) << "fonts-noto-cjk";

    // The set keeps each text once, however many files repeat it.
    std::set<std::string> texts;
    for (const char* folder : {"app", "core", "desktop", "frontend", "game", "home", "outings",
                               "platform", "play", "romance", "school"}) {
        for (const auto& entry :
             fs::recursive_directory_iterator(fs::path(KITE_SOURCE_DIR) / folder)) {
            const fs::path file = entry.path();
            if (file.extension() != ".cpp" && file.extension() != ".hpp")
                continue;
            std::ifstream in(file, std::ios::binary);
            const std::string source{std::istreambuf_iterator<char>(in),
                                     std::istreambuf_iterator<char>()};
            for (std::string& text : chineseLiterals(source))
                texts.insert(std::move(text));
        }
    }
    // A low count means the directory walk found little, for example under a wrong
    // KITE_SOURCE_DIR, rather than that the game has few texts.
    ASSERT_GT(texts.size(), 500u) << "the game's texts were not found under " KITE_SOURCE_DIR;

    // Each text is converted twice, so changed can reach twice texts.size(). Requiring more than
    // texts.size() means over half of all conversions differ from the simplified form.
    int changed = 0;
    QString missing;
    for (const std::string& text : texts) {
        const QString simplified = QString::fromStdString(text);
        for (Script script : {Script::Taiwan, Script::HongKong}) {
            const QString shown = convertedText(simplified, script);
            changed += shown != simplified;
            // Control characters below 0x20 need no glyph. Each missing character is added to the
            // list only once.
            for (char32_t ch : shown.toUcs4())
                if (ch >= 0x20 && !traditional.supportsCharacter(ch) &&
                    !missing.contains(QString::fromUcs4(&ch, 1)))
                    missing += QString::fromUcs4(&ch, 1);
        }
    }
    EXPECT_EQ(missing, QString()) << "no glyph in " << chineseFamily(Script::Taiwan).toStdString();
    EXPECT_GT(changed, int(texts.size())) << "most texts come out in other characters";
}

// Every text that the host sends to a panel is recorded in told. The connection is kept as a
// member so that listening lasts as long as the fixture.
class TraditionalView : public testing::GameViewFixture {
protected:
    TraditionalView()
        : listening(
              game.host.panelText.connect([this](WindowView&, const QString& t) { told << t; }))
    {}
    // Setting the script back to Simplified keeps the next test from starting in Traditional
    // characters.
    ~TraditionalView() override { setShownScript(Script::Simplified); }

    // Changing the shown script alone is not enough: each open view must redraw itself to show the
    // change.
    void showIn(Script script)
    {
        ASSERT_TRUE(setShownScript(script));
        for (WindowView* v : game.host.views())
            v->showScript();
    }

    QStringList told;
    Signal<WindowView&, const QString&>::Connection listening;
};

TEST_F(TraditionalView, TheRoomIsShownInTraditionalCharactersWhileTheGameKeepsItsOwn)
{
    toMainWindow();
    auto* next = widget<QPushButton>("Form4", "Command17");
    ASSERT_NE(next, nullptr);
    QPlainTextEdit* panel = view("Form4").messagePanel();
    // This is the game's own text, with no conversion, and it may hold \r\n line breaks.
    const QString written = QString::fromStdString(main().Text1.text);
    ASSERT_FALSE(written.isEmpty());
    const int toldBefore = told.size();

    showIn(Script::Taiwan);
    EXPECT_EQ(next->text(), "繼續");
    EXPECT_EQ(next->accessibleName(), "繼續");
    // The window's name for screen readers, its description included.
    EXPECT_EQ(view("Form4").accessibleName(),
              convertedText(QString::fromStdString(main().caption + " " + main().description),
                            Script::Taiwan));
    EXPECT_NE(view("Form4").accessibleName(),
              QString::fromStdString(main().caption + " " + main().description));
    // The panel holds \n where the game wrote \r\n, so the expected text is normalised in the same
    // way.
    EXPECT_EQ(panel->toPlainText(), convertedText(written, Script::Taiwan).replace("\r\n", "\n"));
    EXPECT_NE(panel->toPlainText(), written);
    EXPECT_TRUE(next->font().families().contains("Noto Sans CJK TC"));
    EXPECT_FALSE(next->font().families().contains("Noto Sans CJK SC"));
    EXPECT_EQ(main().Command17.text, "继续") << "the game's own text stays";
    // Switching the script redraws the text but must not report it to the panelText signal again.
    EXPECT_EQ(told.size(), toldBefore) << "the same text in other characters is nothing new";

    // A new text: told once, as the game wrote it; shown converted.
    QTest::mouseClick(next, Qt::LeftButton);
    const QString after = QString::fromStdString(main().Text1.text);
    ASSERT_NE(after, written);
    ASSERT_EQ(told.size(), toldBefore + 1);
    // Listeners get the game's characters; only the screen converts them.
    EXPECT_EQ(told.back(), QString(after).replace("\r\n", "\n"));
    EXPECT_EQ(panel->toPlainText(), convertedText(after, Script::Taiwan).replace("\r\n", "\n"));
    // The history window, at scale 1.0, shows past texts converted like the panel.
    HistoryWindow history(game.session().history(), 1.0, nullptr);
    EXPECT_TRUE(history.findChild<QPlainTextEdit*>()->toPlainText().contains(
        convertedText(after, Script::Taiwan).replace("\r\n", "\n").trimmed()));

    // A message box, in the same characters.
    QString boxText;
    // The zero timer fires once messageBox has entered the box's modal loop. It reads the box and
    // accepts it so that the call returns.
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            boxText = box->text();
            box->accept();
        }
    });
    game.host.messageBox("请输入你的姓名");
    EXPECT_EQ(boxText, "請輸入你的姓名");

    // Going back to Simplified restores the button text, the SC font and the panel text.
    showIn(Script::Simplified);
    EXPECT_EQ(next->text(), "继续");
    EXPECT_TRUE(next->font().families().contains("Noto Sans CJK SC"));
    EXPECT_EQ(panel->toPlainText(), QString(after).replace("\r\n", "\n"));
}

}  // namespace
}  // namespace kite
