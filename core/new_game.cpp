// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/new_game.hpp"

#include "core/main_window.hpp"
#include "core/system_panel.hpp"

namespace kite {

namespace {

// Asks the first question with the player's name and enables both answers; the next press of
// Continue takes the answer.
void askFirstTime(MainWindow& w)
{
    w.say(T(
        "new_game.ask_first_time",
        "{name} 你好!你是否是第一次玩此游戏?\r\n(在右方选中<是>或<否>再点击<继续>按钮来选择!)\r\n若你点击<是>将进入<教程>,可以在游戏之前了解一些操作方法,并可以快速熟悉游戏!否则请点击<否>来跳过<教程>!"));
    MainWindow::enable(w.Option1);
    MainWindow::enable(w.Option2);
}

// Only "否" skips the tutorial; "是" or no choice at all starts it.
void takeFirstTimeAnswer(MainWindow& w)
{
    // With No chosen, the player is sent straight to the room: the answers and Continue are
    // disabled, Load is enabled and music starts.
    if (w.Option2.value) {
        w.say(T("new_game.take_first_time_answer.1",
                "OK!那就开始吧!\r\n(单击右下<读取进度>按钮来继续上次的游戏!)"));
        MainWindow::disable(w.Option1);
        MainWindow::disable(w.Option2);
        MainWindow::enable(w.Command16);
        // Continue is disabled because no scene step follows; the game goes on from Load or from
        // the room's buttons.
        MainWindow::disable(w.Command17);
        startMusic(w);
        return;
    }
    w.say(T(
        "new_game.take_first_time_answer.2",
        "欢迎你的到来,以下是游戏教程,开始前帮你熟悉游戏操作!\r\n游戏的目的是要你在三年的高中学校生活中,追求自己暗恋的邻居<灵儿>,当然还有其他许多女孩,但最后能否成功就要看你的能力了!"));
    // The tutorial's first step plays on the next press of Continue.
    goTo(w, Scene::Tutorial);
    MainWindow::disable(w.Option1);
    MainWindow::disable(w.Option2);
}

// Continue is disabled because the story waits for the player: the room becomes clickable, the
// outing buttons, the music switch and Run away are enabled, and the background music is opened
// and then played, in that order.
void endTutorial(MainWindow& w)
{
    w.say(T("new_game.end_tutorial", "(现在干什么呢?)"));
    MainWindow::disable(w.Command17);
    MainWindow::enable(w.Picture1);
    w.mciExecute("open media.mid");
    w.mciExecute("Play media.mid");
    MainWindow::enable(w.outingButtons());
    MainWindow::enable(w.Command13);
    MainWindow::enable(w.Command11);
}

// The opening question is two steps: step 1 asks it and step 2 takes the answer.
const SceneTable firstQuestion = {
    "NewGame", Scene::NewGame, {{askFirstTime}, {takeFirstTimeAnswer}}};

// There are twenty-one steps from step 100, so endTutorial plays as step 120.
const SceneTable tutorial = {
    "Tutorial",
    Scene::Tutorial,
    {
        {[](MainWindow& w) {
            w.say(T("new_game.tutorial.1",
                    "现在的位置是主角的家,在这里你可以用鼠标选取你想调查的物件!"));
        }},
        {[](MainWindow& w) {
            w.say(T(
                "new_game.tutorial.2",
                "当你用鼠标移动到可以选取的物件时,会自动显示出此物件的名称,你就可以用鼠标点击来使用它!"));
        }},
        {[](MainWindow& w) {
            w.say(T("new_game.tutorial.3",
                    "比如,你想了解自己各方面的能力可以单击<书籍资料>就可以了!"));
        }},
        {[](MainWindow& w) {
            w.say(T("new_game.tutorial.4",
                    "其它常用的物件有:<记事簿>,<电话>,<写字台抽屉>,<单人床>...还有些小秘密呢..."));
        }},
        {[](MainWindow& w) {
            w.say(T(
                "new_game.tutorial.5",
                "游戏是以主角在学校学习来提升各方面的能力的,单击右方<学校>按钮就可以安排学习内容,一般来说安排一次的学习内容将连续进行数天,中途是不可以改变的."));
        }},
        {[](MainWindow& w) {
            w.say(T("new_game.tutorial.6",
                    "所以因在了解主角各项能力的情况下,视具体情况来定课程,以便提高相应的能力!"));
        }},
        {[](MainWindow& w) {
            w.say(
                T("new_game.tutorial.7", "学习中可能失败,成功将会有^0^的标记,失败会有*_*的标记!"));
        }},
        {[](MainWindow& w) {
            w.say(T(
                "new_game.tutorial.8",
                "当然,并非所有的能力都是由学习来提高的,<离家出走>可以提高<成熟度>,<打工>可以提高<金钱>数,商店可以买一些<药品>..."));
        }},
        {[](MainWindow& w) {
            w.say(T(
                "new_game.tutorial.9",
                "三年高校生活结束后就会根据主角能力发生结局,这可是看你的成就了(此版本中将不再给出<成家立业>的功能,到结束时将自动出现结局.)!"));
        }},
        {[](MainWindow& w) {
            w.say(T(
                "new_game.tutorial.10",
                "好了!其它我就不多说了,自己研究吧^-^!若你的成绩很好可要把你的存档文件寄给我呀,那我就在以后的版本中增加难度..哈..哈.."));
        }},
        {[](MainWindow& w) { w.say(T("new_game.tutorial.11", "OK!让我们开始吧!")); }},
        {[](MainWindow& w) { w.say(T("new_game.tutorial.12", "叮咚!")); }},
        {[](MainWindow& w) { w.say(T("new_game.tutorial.13", "嗯?!这个时候有谁会来...")); }},
        {[](MainWindow& w) {
            w.say(T("new_game.tutorial.14", "阿..是..是灵儿..."));
            // Ling'er's portrait stays up while she speaks; it is hidden again four presses later.
            MainWindow::show(w.Image23);
        }},
        {[](MainWindow& w) {
            w.say(T("new_game.tutorial.15", "灵儿:{name}同学,真巧这次我们有被分在一个班了."));
        }},
        {[](MainWindow& w) { w.say(T("new_game.tutorial.16", "是..是呀..真巧...不是吗...*_*")); }},
        {[](MainWindow& w) {
            w.say(T("new_game.tutorial.17", "灵儿:今后我们可要一起努力喽!可不要被我比下去了!"));
        }},
        {[](MainWindow& w) {
            w.say(T("new_game.tutorial.18", "会的..我会努力的...(不知道是努力学习,还是...)"));
        }},
        {[](MainWindow& w) { w.say(T("new_game.tutorial.19", "灵儿:那我先走了!再见!")); }},
        {[](MainWindow& w) {
            w.say(T("new_game.tutorial.20", "呼!灵儿是越来越可爱了,我一定要努力才行呢!"));
            MainWindow::hide(w.Image23);
        }},
        {endTutorial},
    }};

}  // namespace

// Both tables go to the scene engine, which plays them when Continue is pressed.
void addNewGame(MainWindowHandlers& handlers)
{
    handlers.scenes.add(firstQuestion);
    handlers.scenes.add(tutorial);
}

}  // namespace kite
