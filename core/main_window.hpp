#pragma once
// Form4, the window in which the whole game is played.

#include "core/game_state.hpp"
#include "platform/form.hpp"

#include <initializer_list>
#include <string>
#include <string_view>

namespace kite {

struct Platform;
struct MainWindowHandlers;

class MainWindow : public Form {
public:
    explicit MainWindow(Application& app);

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

    // The Continue button's press: cap stamina, advance the step, play the
    // one branch registered for it.
    void pressContinue();

    // Helpers for handlers and scene steps.
    Platform& platform() const;
    void say(std::string_view text) { Text1.text = text; }
    std::string hero(std::string_view piece) const { return state.playerName + std::string(piece); }
    std::string girl(std::string_view piece) const { return state.girlName + std::string(piece); }
    int draw(int k, int b);
    void mciExecute(std::string_view command);
    static void show(Control& c) { c.visible = true; }
    static void hide(Control& c) { c.visible = false; }
    static void enable(Control& c) { c.enabled = true; }
    static void disable(Control& c) { c.enabled = false; }
    // Starts a scene: the next press of Continue plays `firstStep`.
    void startScene(int firstStep);

private:
    const MainWindowHandlers& handlers_;
};

// Lines joined with CR LF, none after the last.
std::string lines(std::initializer_list<std::string_view> parts);
// A number in plain decimal: 60, -3.
std::string num(int value);

}  // namespace kite
