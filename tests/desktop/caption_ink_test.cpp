// SPDX-License-Identifier: GPL-3.0-or-later
// Every caption of every window, drawn at 100%, 200% and 300% in Simplified
// and in Traditional characters and in English, keeps all of its glyphs
// inside its control: none is cut at an edge, and none is hidden beyond one.
// English, written for wider boxes, is drawn no smaller than the floor, and
// no Chinese character is left in it but the name the player typed.

#include "desktop/caption_fit.hpp"
#include "desktop/caption_label.hpp"
#include "desktop/text_script.hpp"
#include "tests/desktop/game_view_fixture.hpp"

#include <QAbstractButton>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRadioButton>

#include <cmath>
#include <string>

namespace kite {
namespace {

// The pixels the control's own caption puts on it: the control is drawn
// once with red and once with blue text, without its children, and the
// pixels that differ are the caption's ink. Empty when there is none.
QRect captionInk(QWidget& widget)
{
    const QPalette original = widget.palette();
    QImage drawn[2];
    const QColor colours[2] = {QColor(255, 0, 0), QColor(0, 0, 255)};
    for (int i = 0; i < 2; ++i) {
        QPalette palette = original;
        for (QPalette::ColorRole role :
             {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
            palette.setColor(role, colours[i]);
        widget.setPalette(palette);
        drawn[i] = QImage(widget.size(), QImage::Format_ARGB32);
        drawn[i].fill(Qt::white);
        widget.render(&drawn[i], QPoint(), QRegion(), QWidget::DrawWindowBackground);
    }
    widget.setPalette(original);
    QRect ink;
    for (int y = 0; y < drawn[0].height(); ++y)
        for (int x = 0; x < drawn[0].width(); ++x)
            if (drawn[0].pixel(x, y) != drawn[1].pixel(x, y))
                ink |= QRect(x, y, 1, 1);
    return ink;
}

// The caption's ink once the control is larger by `grow`, where the caption
// stays put: ink beyond the control's own size was hidden there.
QRect inkWhenGrown(QWidget& widget, QSize grow)
{
    const QRect place = widget.geometry();
    widget.resize(place.size() + grow);
    const QRect ink = captionInk(widget);
    widget.setGeometry(place);
    return ink;
}

// The ink of a line drawn on its own with room all around.
QRect freeInk(const QString& text, const QFont& font)
{
    const QFontMetrics metrics(font);
    QImage image(metrics.horizontalAdvance(text) + 40, metrics.height() * 3, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QPointF(20, metrics.height() * 1.5), text);
    }
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                ink |= QRect(x, y, 1, 1);
    return ink;
}

// The Chinese characters in a text, but those of the name the player typed.
QString chineseIn(QString text, const QString& typedName)
{
    text.remove(typedName);
    QString found;
    for (const QChar ch : text)
        if (ch.script() == QChar::Script_Han)
            found += ch;
    return found;
}

// What a widget draws in words: a caption, a title, the text of a box.
QString drawnWords(QWidget& widget)
{
    if (auto* label = qobject_cast<QLabel*>(&widget))
        return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(&widget))
        return button->text();
    if (auto* frame = qobject_cast<QGroupBox*>(&widget))
        return frame->title();
    if (auto* box = qobject_cast<QPlainTextEdit*>(&widget))
        return box->toPlainText();
    return {};
}

struct Reading {
    const char* name;
    Script script;
    Language language;
};

// Traditional characters make some texts longer (光驱 becomes 光碟機), and
// English most of them.
constexpr Reading readings[] = {
    {"Simplified", Script::Simplified, Language::Chinese},
    {"Traditional", Script::Taiwan, Language::Chinese},
    {"English", Script::Simplified, Language::English},
};

class CaptionInkTest : public testing::GameViewFixture {
protected:
    void TearDown() override
    {
        setShownLanguage(Language::Chinese);
        setShownScript(Script::Simplified);
    }

    void showEveryWindow()
    {
        toMainWindow();
        for (const char* name : {"Form1", "Form2", "Form3", "Form5", "Form6"})
            if (!game.app().find(name))
                game.app().show(name);
        game.host.syncAll();
    }
};

TEST_F(CaptionInkTest, EveryCaptionKeepsItsGlyphsInsideItsControlAtEveryScale)
{
    showEveryWindow();

    int captions = 0;
    for (const Reading& reading : readings)
        for (WindowView* v : game.host.views()) {
            setShownLanguage(reading.language);
            ASSERT_TRUE(setShownScript(reading.script));
            v->showScript();
            for (double scale : {1.0, 2.0, 3.0}) {
                v->setScale(scale);
                for (const Control* c : v->form().controls()) {
                    QWidget* widget = v->widgetFor(*c);
                    if (!widget || c->text.empty() || !Form::shownWithContainers(*c))
                        continue;
                    const bool button = c->kind == ControlKind::Button;
                    const bool wraps = qobject_cast<QLabel*>(widget) &&
                                       qobject_cast<QLabel*>(widget)->wordWrap();
                    if (!button && !qobject_cast<QLabel*>(widget) &&
                        !qobject_cast<QRadioButton*>(widget) && !qobject_cast<QGroupBox*>(widget))
                        continue;
                    SCOPED_TRACE(v->form().name + "." + c->name + " in " + reading.name + " at " +
                                 std::to_string(int(scale * 100)) +
                                 "%: " + drawnWords(*widget).toStdString());
                    if (reading.language == Language::English) {
                        const int designed = v->designedFont(*widget).pixelSize();
                        auto* label = dynamic_cast<CaptionLabel*>(widget);
                        const QFont drawn = label ? label->fittedFont() : widget->font();
                        EXPECT_GE(drawn.pixelSize(), std::ceil(designed * captionFloor))
                            << "drawn smaller than the floor";
                    }
                    const QRect ink = captionInk(*widget);
                    ASSERT_FALSE(ink.isEmpty()) << "the caption is drawn";
                    ++captions;
                    const QSize size = widget->size();
                    EXPECT_LE(ink.right(), size.width() - 2) << "cut at the right";
                    if (auto* line = dynamic_cast<CaptionLabel*>(widget); line && !wraps) {
                        // One line sits where its box lets it, in a smaller size
                        // where the design left too little room: the same
                        // glyphs, row for row, as drawn with room to spare.
                        const QFont font = line->fittedFont();
                        EXPECT_EQ(ink.height(), freeInk(line->text(), font).height())
                            << "cut at the top or bottom";
                        EXPECT_GE(font.pixelSize(), line->font().pixelSize() * 8 / 10)
                            << "drawn much smaller than designed";
                        const QRect free = inkWhenGrown(*widget, QSize(600, 0));
                        EXPECT_LE(free.right(), size.width() - 2) << "text hidden on the right";
                        continue;
                    }
                    EXPECT_GE(ink.top(), 1) << "cut at the top";
                    EXPECT_LE(ink.bottom(), size.height() - 2) << "cut at the bottom";
                    if (button) {
                        // Centred: a caption too wide is cut on both sides.
                        EXPECT_GE(ink.left(), 1) << "cut at the left";
                        continue;
                    }
                    // Lines that wrap go on downwards, others to the right;
                    // the lines in the size they are drawn in.
                    const QFont designed = widget->font();
                    if (auto* lines = dynamic_cast<CaptionLabel*>(widget))
                        widget->setFont(lines->fittedFont());
                    const QRect grown =
                        inkWhenGrown(*widget, wraps ? QSize(0, size.height() * 3) : QSize(600, 0));
                    widget->setFont(designed);
                    EXPECT_LE(grown.bottom(), size.height() - 2) << "lines hidden below";
                    EXPECT_LE(grown.right(), size.width() - 2) << "text hidden on the right";
                }
            }
        }
    EXPECT_GT(captions, 0);
}

TEST_F(CaptionInkTest, EnglishLeavesNoChineseCharacterButTheTypedName)
{
    showEveryWindow();
    const QString typedName = QString::fromStdString(main().state.playerName);
    ASSERT_FALSE(typedName.isEmpty());
    setShownLanguage(Language::English);
    for (WindowView* v : game.host.views()) {
        v->showScript();
        for (double scale : {1.0, 2.0, 3.0}) {
            v->setScale(scale);
            SCOPED_TRACE(v->form().name + " at " + std::to_string(int(scale * 100)) + "%");
            EXPECT_EQ(chineseIn(v->windowTitle(), typedName), QString()) << "in the title";
            for (QWidget* widget : v->findChildren<QWidget*>()) {
                if (!widget->isVisibleTo(v))
                    continue;
                const QString words = drawnWords(*widget);
                EXPECT_EQ(chineseIn(words, typedName), QString())
                    << widget->metaObject()->className() << " "
                    << widget->objectName().toStdString() << ": " << words.toStdString();
            }
        }
    }
}

// Yes does not fit the answer drawn for 是 even at the floor, and No does:
// the two read alike, both in their short form, at every scale.
TEST_F(CaptionInkTest, AnswersSideBySideAreDrawnInTheSameForm)
{
    showEveryWindow();
    setShownLanguage(Language::English);
    WindowView* room = nullptr;
    for (WindowView* v : game.host.views())
        if (v->form().name == "Form4")
            room = v;
    ASSERT_NE(room, nullptr);
    room->showScript();
    for (double scale : {1.0, 2.0, 3.0}) {
        room->setScale(scale);
        game.host.syncAll();
        auto* yes = qobject_cast<QRadioButton*>(room->widgetFor(main().Option1));
        auto* no = qobject_cast<QRadioButton*>(room->widgetFor(main().Option2));
        ASSERT_TRUE(yes && no);
        SCOPED_TRACE(std::to_string(int(scale * 100)) + "%: " + yes->text().toStdString() + " / " +
                     no->text().toStdString());
        const bool yesShort = yes->text() == "Y";
        const bool noShort = no->text() == "N";
        EXPECT_TRUE(yesShort || yes->text() == "Yes");
        EXPECT_TRUE(noShort || no->text() == "No");
        EXPECT_EQ(yesShort, noShort);
    }
}

}  // namespace
}  // namespace kite
