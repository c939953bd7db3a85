// SPDX-License-Identifier: GPL-3.0-or-later
// The yardsticks for start-up: an empty Qt Widgets window the size of the
// game's startup window, and nothing else; with "text", the same window
// showing a paragraph of Chinese in the game's font, which is what a window
// with text costs before any of the game's own work.

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QWidget>

#include <cstring>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle("bare");
    window.setFixedSize(413, 241);
    if (argc > 1 && std::strcmp(argv[1], "text") == 0) {
        QFont font;
        font.setFamilies({"Noto Sans CJK SC"});
        font.setPixelSize(12);
        application.setFont(font);
        auto* label = new QLabel("    你好!这是一段用来衡量文字开销的中文,有标点,有数字 123,"
                                 "也有英文字母 ABC.窗口的大小和游戏的第一个窗口一样.\n"
                                 "    第二段:春天来了,风筝在天上飞,孩子们在草地上跑来跑去.",
                                 &window);
        label->setWordWrap(true);
        label->setGeometry(10, 10, 393, 221);
    }
    window.show();
    return QApplication::exec();
}
