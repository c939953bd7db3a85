// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/main_window.hpp"

#include "core/calendar.hpp"
#include "core/girls.hpp"
#include "core/handlers.hpp"
#include "platform/application.hpp"
#include "platform/version.hpp"

#include <array>
#include <optional>
#include <utility>

namespace kite {

namespace {

using K = ControlKind;

// A picture; its tooltip names it where the player may point at it.
void image(Control& c, std::optional<Template> tooltip, bool visible)
{
    // A picture is looked up by the control's own name, so each image shows the picture stored
    // under its name.
    c.picture = c.name;
    if (tooltip)
        setTooltip(c, *tooltip);
    // Visibility is set last, after the tooltip, whichever way the caller chose; images that start
    // hidden are shown later by the scenes.
    c.visible = visible;
}

// Clickable pictures are visible unless the caller says otherwise, and they differ from plain
// images only by the hand pointer.
void clickable(Control& c, std::optional<Template> tooltip, bool visible = true)
{
    image(c, tooltip, visible);
    c.handPointer = true;
}

// Caption and enabled state are set together, so every button in the constructor states at once
// whether the player may press it at the start.
void setButtonCaption(Control& c, const Template& text, bool enabled)
{
    setText(c, text);
    c.enabled = enabled;
}

}  // namespace

// Picture2 and Image24 to Image29 are children of Picture2, which sits inside Picture1; the room
// images sit in Picture1; Command5 to Command10 sit in Frame1, and Command13 to Command16 in
// Frame2. Each child's rectangle is relative to its container.
MainWindow::MainWindow(Application& app, const MainWindowHandlers& handlers)
    : Form(app, "Form4", title, designWidth, designHeight),
      Picture1(*this, K::PictureBox, "Picture1", pixels(8, 9, 401, 273)),
      Picture2(*this, K::PictureBox, "Picture2", pixels(264, 88, 123, 173), &Picture1),
      Image24(*this, K::Image, "Image24", pixels(96, 124, 25, 47), &Picture2),
      Image25(*this, K::Image, "Image25", pixels(17, 21, 58, 20), &Picture2),
      Image26(*this, K::Image, "Image26", pixels(20, 53, 53, 18), &Picture2),
      Image27(*this, K::Image, "Image27", pixels(20, 81, 53, 18), &Picture2),
      Image28(*this, K::Image, "Image28", pixels(20, 111, 53, 18), &Picture2),
      Image29(*this, K::Image, "Image29", pixels(20, 140, 53, 18), &Picture2),
      Image1(*this, K::Image, "Image1", pixels(0, 0, 34, 71), &Picture1),
      Image2(*this, K::Image, "Image2", pixels(34, 94, 56, 55), &Picture1),
      Image3(*this, K::Image, "Image3", pixels(91, 122, 60, 34), &Picture1),
      Image4(*this, K::Image, "Image4", pixels(215, 88, 37, 65), &Picture1),
      Image5(*this, K::Image, "Image5", pixels(186, 161, 72, 29), &Picture1),
      Image6(*this, K::Image, "Image6", pixels(305, 161, 95, 101), &Picture1),
      Image7(*this, K::Image, "Image7", pixels(357, 11, 44, 68), &Picture1),
      Image8(*this, K::Image, "Image8", pixels(0, 0, 400, 270), &Picture1),
      Image10(*this, K::Image, "Image10", pixels(0, 0, 400, 270), &Picture1),
      Image11(*this, K::Image, "Image11", pixels(0, 0, 400, 270), &Picture1),
      Image12(*this, K::Image, "Image12", pixels(320, 120, 32, 33), &Picture1),
      Image13(*this, K::Image, "Image13", pixels(80, 120, 32, 33), &Picture1),
      Image14(*this, K::Image, "Image14", pixels(64, 120, 18, 30), &Picture1),
      Image15(*this, K::Image, "Image15", pixels(32, 120, 32, 33), &Picture1),
      Image16(*this, K::Image, "Image16", pixels(272, 120, 32, 33), &Picture1),
      Image17(*this, K::Image, "Image17", pixels(304, 120, 18, 30), &Picture1),
      Image18(*this, K::Image, "Image18", pixels(0, 0, 400, 270), &Picture1),
      Image19(*this, K::Image, "Image19", pixels(56, 24, 274, 250), &Picture1),
      Image20(*this, K::Image, "Image20", pixels(72, 24, 273, 250), &Picture1),
      Image21(*this, K::Image, "Image21", pixels(48, 24, 305, 250), &Picture1),
      Image22(*this, K::Image, "Image22", pixels(56, 24, 251, 250), &Picture1),
      Image23(*this, K::Image, "Image23", pixels(104, 24, 208, 250), &Picture1),
      Image30(*this, K::Image, "Image30", pixels(0, 0, 400, 270), &Picture1),
      Image31(*this, K::Image, "Image31", pixels(0, 0, 400, 270), &Picture1),
      Image32(*this, K::Image, "Image32", pixels(0, 0, 400, 270), &Picture1),
      Image33(*this, K::Image, "Image33", pixels(72, 40, 250, 185), &Picture1),
      Image34(*this, K::Image, "Image34", pixels(40, 16, 310, 235), &Picture1),
      Text1(*this, K::TextBox, "Text1", pixels(8, 296, 313, 57)),
      Option1(*this, K::Option, "Option1", pixels(336, 296, 33, 25)),
      Option2(*this, K::Option, "Option2", pixels(376, 296, 33, 25)),
      Command17(*this, K::Button, "Command17", pixels(336, 328, 73, 25)),
      time(*this, K::Label, "time", pixels(424, 8, 145, 17)),
      Command1(*this, K::Button, "Command1", pixels(424, 32, 73, 25)),
      Command2(*this, K::Button, "Command2", pixels(512, 32, 73, 25)),
      Command3(*this, K::Button, "Command3", pixels(424, 64, 73, 25)),
      Command4(*this, K::Button, "Command4", pixels(512, 64, 73, 25)),
      Frame1(*this, K::Frame, "Frame1", pixels(424, 104, 161, 89)),
      Command5(*this, K::Button, "Command5", pixels(8, 16, 65, 17), &Frame1),
      Command6(*this, K::Button, "Command6", pixels(88, 16, 65, 17), &Frame1),
      Command7(*this, K::Button, "Command7", pixels(8, 40, 65, 17), &Frame1),
      Command8(*this, K::Button, "Command8", pixels(88, 40, 65, 17), &Frame1),
      Command9(*this, K::Button, "Command9", pixels(8, 64, 65, 17), &Frame1),
      Command10(*this, K::Button, "Command10", pixels(88, 64, 65, 17), &Frame1),
      Command11(*this, K::Button, "Command11", pixels(424, 208, 73, 25)),
      Command12(*this, K::Button, "Command12", pixels(512, 208, 73, 25)),
      Frame2(*this, K::Frame, "Frame2", pixels(424, 264, 161, 73)),
      Command13(*this, K::Button, "Command13", pixels(8, 16, 65, 17), &Frame2),
      Command14(*this, K::Button, "Command14", pixels(88, 16, 65, 17), &Frame2),
      Command15(*this, K::Button, "Command15", pixels(8, 40, 65, 25), &Frame2),
      Command16(*this, K::Button, "Command16", pixels(88, 40, 65, 25), &Frame2),
      Label1(*this, K::Label, "Label1", pixels(544, 344, 49, 17)),
      Timer1(*this, K::Timer, "Timer1"),
      Timer2(*this, K::Timer, "Timer2"),
      Timer3(*this, K::Timer, "Timer3"),
      Timer4(*this, K::Timer, "Timer4"),
      Timer5(*this, K::Timer, "Timer5"),
      Timer6(*this, K::Timer, "Timer6"),
      Timer7(*this, K::Timer, "Timer7"),
      Timer8(*this, K::Timer, "Timer8"),
      handlers_(handlers)
{
    setCaption(*this, T("window.title", "纸鸢时光3.0"));
    Picture1.picture = "Picture1";
    // The room stays disabled until the tutorial ends or a game is loaded, so its objects cannot
    // be clicked during the opening question.
    Picture1.enabled = false;
    Picture2.picture = "Picture2";
    // The phone book starts hidden; its close control and its first line are visible, so showing
    // Picture2 shows them with it.
    Picture2.visible = false;

    clickable(Image24, T("main.tooltip.close_phone_book", "退出"));
    clickable(Image25, {});
    // The other four phone book lines start hidden, so at the start only Image25's line is
    // offered.
    clickable(Image26, {}, false);
    clickable(Image27, {}, false);
    clickable(Image28, {}, false);
    clickable(Image29, {}, false);

    clickable(Image1, T("main.tooltip.calendar", "挂历"));
    clickable(Image2, T("main.tooltip.books", "书籍资料"));
    clickable(Image3, T("main.tooltip.notebook", "记事本"));
    clickable(Image4, T("main.tooltip.phone", "电话"));
    clickable(Image5, T("main.tooltip.drawer", "写字台抽屉"));
    clickable(Image6, T("main.tooltip.bed", "单人床"));
    clickable(Image7, T("main.tooltip.portrait", "挂像"));
    // Scene pictures start hidden and carry no tooltip; the ones a screen reader needs are
    // described further down.
    for (Control* c : {&Image8,  &Image10, &Image11, &Image12, &Image13, &Image14, &Image15,
                       &Image16, &Image17, &Image18, &Image19, &Image20, &Image21, &Image22,
                       &Image23, &Image30, &Image31, &Image32, &Image33, &Image34})
        image(*c, {}, false);

    // The picture layers, top first: the phone list above everything, then
    // the pictures opened from the room, the portraits, the date backdrops,
    // the job scene, the fight figures, the scene backgrounds, the objects.
    const std::array<Control*, 34> layersTopFirst = {
        &Picture2, &Image34, &Image33, &Image19, &Image20, &Image21, &Image23, &Image22, &Image32,
        &Image31,  &Image30, &Image18, &Image17, &Image16, &Image15, &Image13, &Image14, &Image12,
        &Image11,  &Image10, &Image8,  &Image7,  &Image6,  &Image5,  &Image4,  &Image3,  &Image2,
        &Image1,   &Image24, &Image25, &Image26, &Image27, &Image28, &Image29};
    // The first entry gets the highest number and the last gets 1: Picture2 gets 34, Image34 gets
    // 33, and Image29 gets 1.
    for (std::size_t i = 0; i < layersTopFirst.size(); ++i)
        layersTopFirst[i]->layer = static_cast<int>(layersTopFirst.size() - i);

    setText(Text1, T("main.start_hint", "请单击右方<继续>按钮来开始游戏!\r\n"));
    // Yes and No stay disabled until the opening question enables them.
    setButtonCaption(Option1, T("main.button.yes", "是"), false);
    setButtonCaption(Option2, T("main.button.no", "否"), false);
    // At the start only Continue, About and the System frame can be pressed, so the first thing
    // the player can do is start the story.
    setButtonCaption(Command17, T("main.button.continue", "继续"), true);
    // The date shown before a game starts is the same day that load sets.
    setText(time, dateLabel, dateArgs(1999, 9, 1));
    setButtonCaption(Command1, T("main.button.go_home", "回家"), false);
    setButtonCaption(Command2, T("main.button.shop", "商店"), false);
    setButtonCaption(Command3, T("main.button.school", "学校"), false);
    setButtonCaption(Command4, T("main.button.job", "打工"), false);
    setButtonCaption(Frame1, T("main.button.courses", "课程"), false);
    setButtonCaption(Command5, T("main.button.science", "文理"), false);
    setButtonCaption(Command6, T("main.button.politics", "政治"), false);
    setButtonCaption(Command7, T("main.button.art", "艺术"), false);
    setButtonCaption(Command8, T("main.button.social", "社交"), false);
    setButtonCaption(Command9, T("main.button.pe", "体育"), false);
    setButtonCaption(Command10, T("main.button.ethics", "道德"), false);
    setButtonCaption(Command11, T("main.button.run_away", "离家出走"), false);
    setButtonCaption(Command12, T("main.button.about", "关于游戏"), true);
    setButtonCaption(Frame2, T("main.button.system", "系统"), true);
    setButtonCaption(Command13, T("main.button.music_off", "音乐关"), false);
    setButtonCaption(Command14, T("main.button.sound_off", "音效关"), false);
    setButtonCaption(Command15, T("main.button.save", "保存进度"), false);
    setButtonCaption(Command16, T("main.button.load", "读取进度"), false);
    // The version is passed verbatim, so it appears as it is and not as a catalogue text.
    setText(Label1, T("main.version", "Ver:{version}"), {verbatim("version", version)});

    // What the story's own controls are to the view: Enter, skipping and
    // auto-advance press 继续; the panel's texts are read aloud and kept.
    Command17.role = ControlRole::Continue;
    // Roles tie these four controls to the view's story handling, independent of their names.
    Text1.role = ControlRole::MessagePanel;
    Option1.role = ControlRole::Yes;
    Option2.role = ControlRole::No;

    // The window's parts, for a view that arranges them on a small screen:
    // the room with everything on it, the story with its answers, the
    // commands with the date above them and the version under them.
    Picture1.region = ControlRegion::Scene;
    // The story panel is the message box, both answers and Continue.
    for (Control* c : {&Text1, &Option1, &Option2, &Command17})
        c->region = ControlRegion::Panel;
    for (Control* c : {&time, &Command1, &Command2, &Command3, &Command4, &Frame1, &Command11,
                       &Command12, &Frame2, &Label1})
        c->region = ControlRegion::Commands;

    // For screen readers: the window, whose title bar is the title window's
    // too; what the pictures without a tooltip show, and the panel and the
    // date while they are empty.
    setDescription(*this, T("main.description.window", "游戏画面"));
    // Only pictures without a tooltip get a description here; the clickable room objects are named
    // by their tooltips.
    setDescription(Picture1, T("main.description.room", "主角的房间"));
    setDescription(Picture2, T("main.description.phone_book", "电话簿"));
    setDescription(Image8, T("main.description.school", "学校"));
    setDescription(Image10, T("main.description.shop_counter", "商店里的柜台"));
    setDescription(Image11, T("main.description.country_road", "田野间的乡间小路"));
    setDescription(Image18, T("main.description.behind_counter", "快餐店的柜台后面"));
    setDescription(Image30, T("main.description.date_park", "约会地点:公园"));
    setDescription(Image31, T("main.description.date_library", "约会地点:图书馆"));
    setDescription(Image32, T("main.description.date_gym", "约会地点:体育馆"));
    setDescription(Image33, T("main.description.photo", "照片"));
    setDescription(Image34, T("main.description.group_photo", "游戏人物的合影"));
    setDescription(time, T("main.description.date", "日期"));
    setDescription(Text1, T("main.description.message_panel", "消息栏"));
    // The street fight's figures.
    setDescription(Image12, T("main.description.hero_walks", "主角在走路"));
    setDescription(Image13, T("main.description.hero_punches", "主角出拳"));
    setDescription(Image14, T("main.description.hero_blow", "主角的一击"));
    setDescription(Image15, T("main.description.thug", "街头混混"));
    setDescription(Image16, T("main.description.thug_punches", "混混出拳"));
    setDescription(Image17, T("main.description.thug_blow", "混混的一击"));
    // The girls: their portraits and their lines in the phone book.
    setDescription(Image19, T("main.description.chunli", "春丽"));
    setDescription(Image20, T("main.description.xiaomei", "孙小美"));
    setDescription(Image21, T("main.description.pei", "陈佩"));
    setDescription(Image22, T("main.description.yueru", "林月如"));
    setDescription(Image23, T("main.description.linger", "灵儿"));
    setDescription(Image25, T("main.description.phone_linger", "电话簿:灵儿"));
    setDescription(Image26, T("main.description.phone_chunli", "电话簿:春丽"));
    setDescription(Image27, T("main.description.phone_yueru", "电话簿:林月如"));
    setDescription(Image28, T("main.description.phone_pei", "电话簿:陈佩"));
    setDescription(Image29, T("main.description.phone_xiaomei", "电话簿:孙小美"));
    // All eight timers start disabled; tick dispatches each one by name through the ticks table.
    for (Control* t : {&Timer1, &Timer2, &Timer3, &Timer4, &Timer5, &Timer6, &Timer7, &Timer8})
        t->enabled = false;
}

// The catalogue text gets the player's name and the scene's girl added where it names them, then
// fills the message panel.
void MainWindow::say(const Template& t, std::vector<PhraseArg> args)
{
    setText(Text1, t, withSceneArgs(t.source, std::move(args)));
}

// No scene arguments are added here: the panel's text and its phrase are set directly from what
// the caller gives.
void MainWindow::say(const Phrase& words, std::string_view text)
{
    Text1.text = text;
    Text1.words.text = words;
}

// Only {name} and {girl} are filled in, and only when the template names them and the caller has
// not already passed them. For example, with source "{name} 你好" and no args, one verbatim "name"
// argument holding state.playerName is appended. Other unknown names are left to the caller.
std::vector<PhraseArg> MainWindow::withSceneArgs(std::string_view source,
                                                 std::vector<PhraseArg> args) const
{
    // The search is linear, so a name listed twice in the template is added only once: the second
    // time, the first copy counts as given.
    const auto given = [&args](std::string_view name) {
        for (const PhraseArg& a : args)
            if (a.name == name)
                return true;
        return false;
    };
    for (const std::string& name : argumentNames(source)) {
        if (given(name))
            continue;
        if (name == "name") {
            args.push_back(verbatim("name", state.playerName));
        } else if (name == "girl") {
            // A girl found by her stored name is passed as a catalogue term, so her name can be
            // translated; otherwise the stored name is passed verbatim.
            const Girl* girl = girlNamed(state.girlName);
            args.push_back(girl ? term("girl", girl->name) : verbatim("girl", state.girlName));
        }
    }
    return args;
}

// The platform belongs to the application, so every window helper reaches randomness, media and
// dialogs through app().
Platform& MainWindow::platform() const
{
    return app().platform;
}

// The draw uses the platform's random source, the one load seeds from the clock.
int MainWindow::draw(int k, int b)
{
    return kite::draw(platform().random, k, b);
}

void MainWindow::mciExecute(std::string_view command)
{
    platform().media.mciExecute(command);
}

// Each control is hidden in the group's own order; enable and disable below do the same.
void MainWindow::hide(Group group)
{
    for (Control* c : group)
        hide(*c);
}

void MainWindow::enable(Group group)
{
    for (Control* c : group)
        enable(*c);
}

void MainWindow::disable(Group group)
{
    for (Control* c : group)
        disable(*c);
}

// Continue is enabled after the scene is set, so a scene can be started from a handler that had
// disabled Continue.
void MainWindow::startScene(SceneEntry scene)
{
    goTo(*this, scene);
    enable(Command17);
}

// The name is asked first, then every counter is reset to the starting values: 1 September 1999,
// stamina 60, no money and no medicine.
void MainWindow::load()
{
    state.playerName = platform().inputBox.ask(
        said(T("name_box.title", "输入姓名")),
        said(T("name_box.prompt", "请输入你的姓名 (可以使用中文姓名,但不宜超过3个汉字):")), "");
    state.year = 1999;
    state.month = 9;
    state.day = 1;
    state.stamina = 60;
    state.martial = 10;
    state.intellect = 10;
    state.charm = 5;
    state.looks = 20;
    state.temperament = 5;
    state.cultivation = 5;
    state.sociability = 10;
    state.maturity = 5;
    state.favour = 5;
    state.money = 0;
    state.medicine = 0;
    // With step 0, no scene step is pending when the story starts.
    state.step = 0;
    // The random source is seeded after the name box closes, once per new game.
    platform().random.seedFromClock();
}

// Continue never goes through the clicks table; it always runs pressContinue, the same path Enter
// takes.
void MainWindow::click(Control& control)
{
    if (&control == &Command17) {
        pressContinue();
        return;
    }
    // A control with no entry in the table does nothing when clicked.
    const auto handler = handlers_.clicks.find(control.name);
    if (handler != handlers_.clicks.end())
        handler->second(*this);
}

void MainWindow::keyDown(int keyCode)
{
    // Story players expect Enter to move the scene on.
    if (keyCode == keyEnter && Form::enabledWithContainers(Command17) &&
        Form::shownWithContainers(Command17))
        pressContinue();
}

// Timers are dispatched by name like clicks; a timer with no entry does nothing.
void MainWindow::tick(Control& timer)
{
    const auto handler = handlers_.ticks.find(timer.name);
    if (handler != handlers_.ticks.end())
        handler->second(*this);
}

void MainWindow::announceChanges()
{
    // Each moment the story tracker reports after an event is passed to the application, in the
    // order settle returns them.
    for (const Moment& moment : moments_.settle(*this))
        app().announce(moment);
}

void MainWindow::announce(Moment moment)
{
    // The tracker hears of a load before the moment goes out, so what it reports next follows from
    // the loaded game.
    if (moment.kind == MomentKind::Loaded)
        moments_.loaded();
    app().announce(std::move(moment));
}

void MainWindow::announceNotebook(MomentKind savedOrLoaded)
{
    Moment moment;
    moment.kind = savedOrLoaded;
    // The moment carries the game's current date, so a save or load is reported on the day it
    // happened.
    moment.date = {state.year, state.month, state.day};
    announce(std::move(moment));
}

void MainWindow::pressContinue()
{
    // An answer picked with Yes or No is announced before the next step runs, while the tracker
    // still sees the question that was answered.
    if (const std::optional<Moment> answered = moments_.continuePressed(*this))
        app().announce(*answered);
    // The cap comes before the step, so a step always sees stamina of at most 100: 130 becomes
    // 100, while 80 stays as it is.
    if (state.stamina > 100)
        state.stamina = 100;
    handlers_.scenes.playNextStep(*this);
}

// An empty list gives an empty string; {"a", "b"} gives "a\r\nb".
std::string lines(std::initializer_list<std::string_view> parts)
{
    std::string joined;
    bool first = true;
    for (std::string_view part : parts) {
        if (!first)
            joined += "\r\n";
        joined += part;
        first = false;
    }
    return joined;
}

std::string num(int value)
{
    return std::to_string(value);
}

// At or above the threshold nothing is said and false is returned. For example, with leastStamina
// 20 and stamina 15, the refusal is said and true is returned.
bool tooTiredToGo(MainWindow& w, int leastStamina, const Template& refusal)
{
    if (w.state.stamina >= leastStamina)
        return false;
    w.say(refusal);
    return true;
}

}  // namespace kite
