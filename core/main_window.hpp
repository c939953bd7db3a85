// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Form4, the window in which the whole game is played.

#include "core/game_state.hpp"
#include "core/scene.hpp"
#include "core/story_moments.hpp"
#include "platform/form.hpp"

#include <array>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kite {

struct Platform;
struct MainWindowHandlers;

class MainWindow : public Form {
public:
    // The handlers are the game's tables of every feature, built once by
    // the composition root; the window keeps a reference.
    MainWindow(Application& app, const MainWindowHandlers& handlers);

    // The game's name, which the window carries in its title bar, and the
    // window's size at 100%: the game is played here, so the default display
    // scale is the one that suits it.
    static constexpr std::string_view title = "纸鸢时光3.0";
    static constexpr int designWidth = 596 * twipsPerPixel;
    static constexpr int designHeight = 365 * twipsPerPixel;

    GameState state;

    // Controls, in declaration order; containers come before their children.
    Control Picture1;
    Control Picture2;
    Control Image24;
    Control Image25;
    Control Image26;
    Control Image27;
    Control Image28;
    Control Image29;
    Control Image1;
    Control Image2;
    Control Image3;
    Control Image4;
    Control Image5;
    Control Image6;
    Control Image7;
    Control Image8;
    Control Image10;
    Control Image11;
    Control Image12;
    Control Image13;
    Control Image14;
    Control Image15;
    Control Image16;
    Control Image17;
    Control Image18;
    Control Image19;
    Control Image20;
    Control Image21;
    Control Image22;
    Control Image23;
    Control Image30;
    Control Image31;
    Control Image32;
    Control Image33;
    Control Image34;
    Control Text1;
    Control Option1;
    Control Option2;
    Control Command17;
    Control time;
    Control Command1;
    Control Command2;
    Control Command3;
    Control Command4;
    Control Frame1;
    Control Command5;
    Control Command6;
    Control Command7;
    Control Command8;
    Control Command9;
    Control Command10;
    Control Command11;
    Control Command12;
    Control Frame2;
    Control Command13;
    Control Command14;
    Control Command15;
    Control Command16;
    Control Label1;
    Control Timer1;
    Control Timer2;
    Control Timer3;
    Control Timer4;
    Control Timer5;
    Control Timer6;
    Control Timer7;
    Control Timer8;

    // Events.
    void load() override;
    void click(Control& control) override;
    void keyDown(int keyCode) override;
    void tick(Control& timer) override;
    void announceChanges() override;

    // Tells a moment of the story to whoever listens to the application.
    void announce(Moment moment);
    // The notebook saved or loaded the game, on its current day.
    void announceNotebook(MomentKind savedOrLoaded);

    // The Continue button's press: stamina is capped at 100, then the scene
    // engine plays the next step.
    void pressContinue();

    // Helpers for handlers and scene steps.
    Platform& platform() const;
    // The message panel says a text of the catalogue. {name} (the name the
    // player typed) and {girl} (the girl of the scene) fill themselves in;
    // every other argument is given.
    void say(const Template& t, std::vector<PhraseArg> args = {});
    // The same for a phrase filled elsewhere, with the Chinese it says.
    void say(const Phrase& words, std::string_view text);
    // The arguments every scene has: the hero's name and the scene's girl,
    // added to `args` where the template names them and they are not given.
    std::vector<PhraseArg> withSceneArgs(std::string_view source,
                                         std::vector<PhraseArg> args) const;
    int draw(int k, int b);
    void mciExecute(std::string_view command);
    static void show(Control& c) { c.visible = true; }
    static void hide(Control& c) { c.visible = false; }
    static void enable(Control& c) { c.enabled = true; }
    static void disable(Control& c) { c.enabled = false; }
    const MainWindowHandlers& handlers() const { return handlers_; }
    // A group goes one control after the other, in the group's order.
    using Group = std::span<Control* const>;
    static void hide(Group group);
    static void enable(Group group);
    static void disable(Group group);

    // The groups that scenes switch together, each in the order in which
    // the scenes switch them.
    std::array<Control*, 3> outingButtons()
    {
        return {&Command2, &Command3, &Command4};
    }  // 商店 学校 打工
    std::array<Control*, 6> courseButtons()
    {
        return {&Command5, &Command6, &Command7, &Command8, &Command9, &Command10};
    }
    std::array<Control*, 5> roomObjects() { return {&Image2, &Image3, &Image4, &Image5, &Image6}; }
    std::array<Control*, 5> portraits()
    {
        return {&Image19, &Image20, &Image21, &Image22, &Image23};
    }
    std::array<Control*, 3> dateBackdrops() { return {&Image30, &Image31, &Image32}; }

    // Starts a scene: the next press of Continue plays it, and Continue is
    // enabled.
    void startScene(SceneEntry scene);

private:
    const MainWindowHandlers& handlers_;
    StoryMoments moments_;
};

// Lines joined with CR LF, none after the last.
std::string lines(std::initializer_list<std::string_view> parts);
// A number in plain decimal: 60, -3.
std::string num(int value);
// An outing the hero has no stamina left for: below `leastStamina` he says
// `refusal` and stays in his room, and nothing is drawn or counted. Whether
// he stays.
bool tooTiredToGo(MainWindow& w, int leastStamina, const Template& refusal);

}  // namespace kite
