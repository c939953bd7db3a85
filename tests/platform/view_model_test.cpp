// SPDX-License-Identifier: GPL-3.0-or-later
// What a view draws of a window: the controls in painting order, placed in
// the window, shown and enabled as their containers allow, with the roles and
// descriptions the game gave them.

#include "game/windows.hpp"
#include "platform/application.hpp"
#include "platform/view_model.hpp"
#include "tests/support/game_fixture.hpp"
#include "tools/scripted/scripted_platform.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kite {
namespace {

// A small window: a box holding a frame holding a button, a label on the
// window, a picture inside the box stacked under the frame, and a timer.
class SmallWindow : public Form {
public:
    explicit SmallWindow(Application& app) : Form(app, "Small", "小窗口", 3000, 1500) {}

    Control box{*this, ControlKind::PictureBox, "box", Rect{150, 300, 2000, 1000}};
    Control frame{*this, ControlKind::Frame, "frame", Rect{30, 45, 900, 600}, &box};
    Control button{*this, ControlKind::Button, "button", Rect{15, 150, 300, 150}, &frame};
    Control clock{*this, ControlKind::Timer, "clock"};
    Control label{*this, ControlKind::Label, "label", Rect{2400, 0, 600, 300}};
    Control picture{*this, ControlKind::Image, "picture", Rect{0, 0, 2000, 1000}, &box};
};

class ViewModelTest : public ::testing::Test {
protected:
    ViewModelTest() { window.picture.layer = window.frame.layer - 1; }

    const ControlView& entry(const WindowModel& model, const std::string& name)
    {
        for (const ControlView& c : model.controls)
            if (c.name == name)
                return c;
        ADD_FAILURE() << name << " is not in the model";
        return model.controls.front();
    }

    ScriptedPlatform scripted;
    Application app{scripted.platform, [](std::string_view, Application&) { return nullptr; }};
    SmallWindow window{app};
};

TEST_F(ViewModelTest, GivesTheWindowAndItsControlsInPaintingOrder)
{
    window.caption = "新标题";
    window.description = "小窗口";
    const WindowModel model = viewModel(window);
    EXPECT_EQ(model.name, "Small");
    EXPECT_EQ(model.title, "新标题");
    EXPECT_EQ(model.description, "小窗口");
    EXPECT_EQ(model.width, 3000);
    EXPECT_EQ(model.height, 1500);

    // Containers before their children, siblings by layer, no timer.
    std::vector<std::string> names;
    std::vector<int> containers;
    for (const ControlView& c : model.controls) {
        names.push_back(c.name);
        containers.push_back(c.container);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"box", "picture", "frame", "button", "label"}));
    EXPECT_EQ(containers, (std::vector<int>{-1, 0, 0, 2, -1}));
    EXPECT_EQ(entry(model, "button").index, window.button.index());
}

TEST_F(ViewModelTest, PlacesEachControlInTheWindowThroughItsContainers)
{
    const WindowModel model = viewModel(window);
    struct Case {
        const char* name;
        Rect rect;
    };
    const Case cases[] = {
        {"box", {150, 300, 2000, 1000}},
        {"frame", {180, 345, 900, 600}},
        {"button", {195, 495, 300, 150}},
        {"label", {2400, 0, 600, 300}},
    };
    for (const Case& c : cases) {
        const Rect r = entry(model, c.name).rect;
        EXPECT_EQ((std::vector{r.left, r.top, r.width, r.height}),
                  (std::vector{c.rect.left, c.rect.top, c.rect.width, c.rect.height}))
            << c.name;
    }
}

TEST_F(ViewModelTest, HiddenOrDisabledContainersHideOrDisableWhatTheyHold)
{
    struct Case {
        const char* what;
        Control* hidden;
        Control* disabled;
        bool buttonVisible;
        bool buttonEnabled;
        bool labelVisible;
    };
    const Case cases[] = {
        {"all on", nullptr, nullptr, true, true, true},
        {"box hidden", &window.box, nullptr, false, true, true},
        {"frame disabled", nullptr, &window.frame, true, false, true},
        {"button itself", &window.button, &window.button, false, false, true},
        {"label hidden", &window.label, nullptr, true, true, false},
    };
    for (const Case& c : cases) {
        for (Control* each : {&window.box, &window.frame, &window.button, &window.label}) {
            each->visible = each != c.hidden;
            each->enabled = each != c.disabled;
        }
        const WindowModel model = viewModel(window);
        EXPECT_EQ(entry(model, "button").visible, c.buttonVisible) << c.what;
        EXPECT_EQ(entry(model, "button").enabled, c.buttonEnabled) << c.what;
        EXPECT_EQ(entry(model, "label").visible, c.labelVisible) << c.what;
    }
}

TEST_F(ViewModelTest, CarriesWhatTheGameSetOnEachControl)
{
    window.button.text = "继续";
    window.button.role = ControlRole::Continue;
    window.button.font = "Noto Sans Mono CJK SC";
    window.picture.picture = "room";
    window.picture.tooltip = "电话";
    window.picture.handPointer = true;
    window.picture.description = "主角的房间";
    window.box.border = false;

    const WindowModel model = viewModel(window);
    const ControlView& button = entry(model, "button");
    EXPECT_EQ(button.kind, ControlKind::Button);
    EXPECT_EQ(button.text, "继续");
    EXPECT_EQ(button.role, ControlRole::Continue);
    EXPECT_EQ(button.font, "Noto Sans Mono CJK SC");
    const ControlView& picture = entry(model, "picture");
    EXPECT_EQ(picture.picture, "room");
    EXPECT_EQ(picture.tooltip, "电话");
    EXPECT_TRUE(picture.handPointer);
    EXPECT_EQ(picture.description, "主角的房间");
    EXPECT_EQ(picture.role, ControlRole::None);
    EXPECT_FALSE(entry(model, "box").border);
    EXPECT_EQ(window.withRole(ControlRole::Continue), &window.button);
    EXPECT_EQ(window.withRole(ControlRole::MessagePanel), nullptr);
}

// A view arranges a window by its parts: a control held in a container is
// where its container is, unless the window placed it itself.
TEST_F(ViewModelTest, AControlBelongsToTheRegionOfItsContainers)
{
    struct Case {
        const char* what;
        ControlRegion box;
        ControlRegion button;
        ControlRegion wantFrame;
        ControlRegion wantButton;
    };
    const Case cases[] = {
        {"none given", ControlRegion::None, ControlRegion::None, ControlRegion::None,
         ControlRegion::None},
        {"the box's", ControlRegion::Scene, ControlRegion::None, ControlRegion::Scene,
         ControlRegion::Scene},
        {"its own", ControlRegion::Scene, ControlRegion::Commands, ControlRegion::Scene,
         ControlRegion::Commands},
    };
    window.label.region = ControlRegion::Panel;
    for (const Case& c : cases) {
        window.box.region = c.box;
        window.button.region = c.button;
        const WindowModel model = viewModel(window);
        EXPECT_EQ(entry(model, "frame").region, c.wantFrame) << c.what;
        EXPECT_EQ(entry(model, "button").region, c.wantButton) << c.what;
        EXPECT_EQ(entry(model, "label").region, ControlRegion::Panel) << c.what;
    }
}

// The keyboard passes by a control the player cannot see: one under another
// visible control, or outside its container. A hidden control is not covered:
// it is not there at all.
TEST_F(ViewModelTest, TellsWhichShownControlsAreOutOfSight)
{
    struct Case {
        const char* what;
        Rect label;
        bool labelVisible;
        Rect button;
        bool buttonVisible;
        bool covered;
    };
    const Rect aside{2400, 0, 600, 300};
    const Rect inFrame{15, 150, 300, 150};
    // The button's place in the window: box, frame and its own offset.
    const Rect overButton{195, 495, 300, 150};
    const Case cases[] = {
        {"nothing over it", aside, true, inFrame, true, false},
        {"a label drawn over it", overButton, true, inFrame, true, true},
        {"a hidden label over it", overButton, false, inFrame, true, false},
        {"outside its frame", aside, true, {1000, 150, 300, 150}, true, true},
        {"hidden under a label", overButton, true, inFrame, false, false},
    };
    for (const Case& c : cases) {
        window.label.rect = c.label;
        window.label.visible = c.labelVisible;
        window.button.rect = c.button;
        window.button.visible = c.buttonVisible;
        const WindowModel model = viewModel(window);
        EXPECT_EQ(entry(model, "button").covered, c.covered) << c.what;
        // Its own containers never count as covering it.
        EXPECT_FALSE(entry(model, "frame").covered) << c.what;
        EXPECT_FALSE(entry(model, "box").covered) << c.what;
    }
}

// The views find the story's controls by their roles, never by their names.
class MainWindowRolesTest : public testing::GameFixture {};

TEST_F(MainWindowRolesTest, TheStorysControlsCarryTheirRoles)
{
    const struct {
        ControlRole role;
        Control* control;
    } cases[] = {
        {ControlRole::Continue, &w().Command17},
        {ControlRole::MessagePanel, &w().Text1},
        {ControlRole::Yes, &w().Option1},
        {ControlRole::No, &w().Option2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(w().withRole(c.role), c.control) << c.control->name;

    int withRoles = 0;
    for (const Control* c : w().controls())
        withRoles += c->role != ControlRole::None ? 1 : 0;
    EXPECT_EQ(withRoles, 4) << "one control for each role, no other";
}

TEST(GameDesignTest, OpensWithTheAuthorsWordsAndScalesForTheMainWindow)
{
    ScriptedPlatform scripted;
    const GameDesign& design = gameDesign();
    Application app{scripted.platform, design.makeWindow};
    app.start(design.firstWindow);
    ASSERT_EQ(app.openWindows().size(), 1U);
    EXPECT_EQ(app.openWindows().front()->caption, "作者的话");

    const Form* main = app.show("Form4");
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(design.title, main->caption);
    EXPECT_EQ(design.mainWidth, main->clientWidth);
    EXPECT_EQ(design.mainHeight, main->clientHeight);
}

// At school the school's picture lies over the room: the room's objects are
// shown but out of sight, and the school picture itself is not.
TEST_F(MainWindowRolesTest, TheSchoolPictureCoversTheRoom)
{
    const auto covered = [this](const Control& control) {
        for (const ControlView& c : viewModel(w()).controls)
            if (c.name == control.name)
                return c.covered;
        ADD_FAILURE() << control.name << " is not in the model";
        return false;
    };
    EXPECT_FALSE(covered(w().Image6)) << "the bed, in the room";
    w().Image8.visible = true;
    EXPECT_TRUE(covered(w().Image6)) << "the bed, at school";
    EXPECT_TRUE(covered(w().Image3)) << "the notebook, at school";
    EXPECT_FALSE(covered(w().Image8)) << "the school";
}

// Every picture a player sees without a tooltip, and the panel and the date
// while they are empty, has words for a screen reader.
TEST(DescriptionsTest, EveryPictureOfEveryWindowIsDescribed)
{
    ScriptedPlatform scripted;
    scripted.inputBox.answer("小明");
    Application app{scripted.platform, makeWindow};
    app.start(gameDesign().firstWindow);
    for (const char* name : {"Form1", "Form2", "Form4", "Form6"}) {
        const Form* form = app.show(name);
        ASSERT_NE(form, nullptr) << name;
        for (const ControlView& c : viewModel(*form).controls) {
            const bool picture = c.kind == ControlKind::Image || c.kind == ControlKind::PictureBox;
            // The room's own objects are described by their tooltips.
            if (picture && c.tooltip.empty() && !c.picture.empty()) {
                EXPECT_FALSE(c.description.empty()) << name << " " << c.name;
            }
        }
    }
}

// A window of more than one part puts every control in one of them, so that
// nothing is left out when a small screen arranges the parts; the story's own
// controls are the panel wherever the window is.
TEST(RegionsTest, EveryControlOfAWindowOfPartsHasItsPart)
{
    ScriptedPlatform scripted;
    scripted.inputBox.answer("小明");
    Application app{scripted.platform, makeWindow};
    app.start(gameDesign().firstWindow);
    for (const char* name : {"Form1", "Form2", "Form3", "Form4", "Form5", "Form6"}) {
        const Form* form = app.show(name);
        ASSERT_NE(form, nullptr) << name;
        for (const ControlView& c : viewModel(*form).controls) {
            EXPECT_NE(c.region, ControlRegion::None) << name << " " << c.name;
            if (c.role != ControlRole::None) {
                EXPECT_EQ(c.region, ControlRegion::Panel) << name << " " << c.name;
            }
        }
    }
    const Form* main = app.find("Form4");
    ASSERT_NE(main, nullptr);
    for (const ControlView& c : viewModel(*main).controls) {
        if (c.container >= 0 && c.kind == ControlKind::Image) {
            EXPECT_EQ(c.region, ControlRegion::Scene) << "on the room: " << c.name;
        }
    }
}

}  // namespace
}  // namespace kite
