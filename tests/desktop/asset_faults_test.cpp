// SPDX-License-Identifier: GPL-3.0-or-later
// Broken pictures and an assets folder that cannot be read: the game still
// starts and draws placeholders, and tells each fault once on stderr.

#include "desktop/picture_widget.hpp"
#include "desktop/qt_game.hpp"
#include "game/windows.hpp"
#include "tools/scripted/scripted_platform.hpp"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include <unistd.h>

namespace kite {
namespace {

// Catches what is written to stderr while it lives.
class CapturedStderr {
public:
    CapturedStderr() : file_(std::tmpfile()), saved_(::dup(2))
    {
        std::fflush(stderr);
        ::dup2(::fileno(file_), 2);
    }
    ~CapturedStderr()
    {
        std::fflush(stderr);
        ::dup2(saved_, 2);
        ::close(saved_);
        std::fclose(file_);
    }
    CapturedStderr(const CapturedStderr&) = delete;
    CapturedStderr& operator=(const CapturedStderr&) = delete;

    // The game's own lines (its logging categories are kite3.*), without
    // what Qt adds.
    std::vector<std::string> gameLines()
    {
        std::fflush(stderr);
        std::rewind(file_);
        std::vector<std::string> lines;
        char line[4096];
        while (std::fgets(line, sizeof line, file_))
            if (std::string(line).rfind("kite3.", 0) == 0)
                lines.emplace_back(line);
        return lines;
    }

private:
    std::FILE* file_;
    int saved_;
};

QImage drawn(const QString& file, QSize size)
{
    PictureWidget widget(file, "Image7", false, nullptr);
    widget.resize(size);
    return widget.grab().toImage();
}

QByteArray pngBytes()
{
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QByteArray realPicture()
{
    QFile file(QStringLiteral(KITE_TEST_ASSETS "/pictures/Form1/Picture1.svg"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct BrokenPicture {
    const char* name;
    QByteArray bytes;
};

TEST(BrokenPictures, DrawThePlaceholderAndAreToldOnce)
{
    const QByteArray real = realPicture();
    ASSERT_GT(real.size(), 200);
    const BrokenPicture cases[] = {
        {"empty", QByteArray()},
        {"text", "a picture of a kite"},
        {"a PNG", pngBytes()},
        {"XML that is no picture", "<?xml version=\"1.0\"?><html><body/></html>"},
        {"a picture cut in half", real.left(real.size() / 2)},
    };
    const QSize size(120, 60);
    const QImage placeholder = drawn(QString(), size);
    for (const BrokenPicture& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        const QString file = folder.filePath("Image7.svg");
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(c.bytes);
        out.close();

        CapturedStderr err;
        EXPECT_EQ(drawn(file, size), placeholder);
        EXPECT_EQ(drawn(file, size), placeholder);
        drawn(file, QSize(40, 40));
        const std::vector<std::string> told = err.gameLines();
        ASSERT_EQ(told.size(), 1u);
        EXPECT_NE(told[0].find(file.toStdString()), std::string::npos) << told[0];
    }

    // The same check passes a good picture without a word.
    QTemporaryDir folder;
    const QString good = folder.filePath("Picture1.svg");
    QFile out(good);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(real);
    out.close();
    CapturedStderr err;
    EXPECT_NE(drawn(good, size), placeholder);
    EXPECT_EQ(err.gameLines(), std::vector<std::string>{});
}

// An assets folder that is not a folder at all, or is missing: root reads
// any folder whatever its mode, so these are the faults a test can make.
TEST(UnreadableAssets, TheGameStartsWithPlaceholdersAndSaysSoOnce)
{
    QTemporaryDir folder;
    const QString notAFolder = folder.filePath("assets");
    QFile(notAFolder).open(QIODevice::WriteOnly);
    for (const QString& assets : {notAFolder, folder.filePath("missing")}) {
        SCOPED_TRACE(assets.toStdString());
        qputenv("KITE_ASSETS", assets.toUtf8());
        CapturedStderr err;
        {
            ScriptedRandom random;
            ScriptedInputBox names;
            RecordingMedia media;
            QtGame game(gameDesign(), QtGame::Services{&random, &names, &media});
            game.start();
            WindowView* title = game.host.viewFor("Form1");
            ASSERT_NE(title, nullptr);
            EXPECT_FALSE(title->grab().isNull());
            // The player goes on to the name box and the main window.
            names.answer("小明");
            auto* start =
                qobject_cast<QPushButton*>(title->widgetFor(*title->form().find("Command1")));
            ASSERT_NE(start, nullptr);
            QTest::mouseClick(start, Qt::LeftButton);
            WindowView* next = game.host.viewFor("Form2");
            ASSERT_NE(next, nullptr);
            EXPECT_FALSE(next->grab().isNull());
        }
        const std::vector<std::string> told = err.gameLines();
        ASSERT_EQ(told.size(), 1u);
        EXPECT_NE(told[0].find("assets folder"), std::string::npos) << told[0];
    }
    qunsetenv("KITE_ASSETS");
}

}  // namespace
}  // namespace kite
