// SPDX-License-Identifier: GPL-3.0-or-later
// A walk over the game, through every driver script and through random
// play: every text shown on any window (captions, texts, tooltips,
// descriptions, titles) comes from the catalogue. Its phrase, said in the
// catalogue's Chinese, is exactly what the game shows, and said in English
// it has no Chinese character but those of the name the player typed.

#include "catalogue/catalogue.hpp"
#include "core/main_window.hpp"
#include "platform/hit_test.hpp"
#include "platform/view_model.hpp"
#include "tools/driver/driver.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace kite {
namespace {

// Chinese characters and the full-width forms that go with them.
bool hasChinese(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x80) {
            ++i;
            continue;
        }
        const int length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : 2;
        unsigned codePoint = byte & (length == 4 ? 0x07u : length == 3 ? 0x0Fu : 0x1Fu);
        for (int k = 1; k < length && i + static_cast<std::size_t>(k) < text.size(); ++k)
            codePoint = (codePoint << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3Fu);
        if ((codePoint >= 0x2E80 && codePoint <= 0x9FFF) ||
            (codePoint >= 0xF900 && codePoint <= 0xFAFF) ||
            (codePoint >= 0xFF00 && codePoint <= 0xFFEF))
            return true;
        i += static_cast<std::size_t>(length);
    }
    return false;
}

void removeAll(std::string& text, const std::string& piece)
{
    if (piece.empty())
        return;
    for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at))
        text.erase(at, piece.size());
}

// The reasons a save or a load fails come from the file layer, which words
// them in Chinese only: the one argument of the panel that English does not
// say yet.
Phrase withoutFileReasons(Phrase phrase)
{
    for (PhraseArg& a : phrase.args)
        if (a.name == "reason" && a.phrase.empty())
            a.value.clear();
    return phrase;
}

class TextWalk {
public:
    std::set<std::string> seen;

    // Every window's words, as the game keeps them; with `asViewed`, also
    // as the view model hands them to a view.
    void check(Application& app, const std::string& when, bool asViewed = false)
    {
        std::string typedName;
        if (const auto* main = dynamic_cast<const MainWindow*>(app.find("Form4")))
            typedName = main->state.playerName;
        for (const Form* form : app.openWindows()) {
            const std::string where = when + ": " + form->name;
            words(form->caption, form->captionPhrase, where + " title", typedName);
            words(form->description, form->descriptionPhrase, where + " description", typedName);
            for (const Control* c : form->controls()) {
                const std::string at = where + "." + c->name;
                words(c->text, c->words.text, at + " text", typedName);
                words(c->tooltip, c->words.tooltip, at + " tooltip", typedName);
                words(c->description, c->words.description, at + " description", typedName);
            }
            if (asViewed)
                viewedAsKept(*form, where);
        }
    }

private:
    static void viewedAsKept(const Form& form, const std::string& where)
    {
        const WindowModel model = viewModel(form);
        EXPECT_EQ(model.titlePhrase, form.captionPhrase) << where;
        EXPECT_EQ(model.descriptionPhrase, form.descriptionPhrase) << where;
        for (const ControlView& c : model.controls)
            EXPECT_EQ(c.words, form.controls()[static_cast<std::size_t>(c.index)]->words)
                << where << "." << c.name;
    }

    void note(const Phrase& phrase)
    {
        seen.insert(phrase.id);
        for (const PhraseArg& a : phrase.args)
            for (const Phrase& inner : a.phrase)
                note(inner);
    }

    void words(const std::string& shown, const Phrase& phrase, const std::string& where,
               const std::string& typedName)
    {
        if (shown.empty() && phrase.id.empty() && phrase.args.empty())
            return;
        if (phrase.id.empty()) {
            // Words from outside the catalogue: a version, an address.
            ASSERT_EQ(phrase.args.size(), 1u) << where << " shows \"" << shown << "\" unexplained";
            EXPECT_EQ(phrase.args.front().value, shown) << where;
            EXPECT_FALSE(hasChinese(shown))
                << where << ": \"" << shown << "\" escaped the catalogue";
            return;
        }
        note(phrase);
        ASSERT_NE(catalogueEntry(phrase.id), nullptr) << where << ": " << phrase.id;
        EXPECT_EQ(sayIn(Language::Chinese, phrase, "(not in the catalogue)"), shown)
            << where << ": " << phrase.id;
        std::string english = sayIn(Language::English, withoutFileReasons(phrase), shown);
        removeAll(english, typedName);
        EXPECT_FALSE(hasChinese(english)) << where << ": " << phrase.id << " says " << english;
    }
};

// Scripts save and load: each walk plays in a folder of its own.
class TextWalkTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        previous_ = std::filesystem::current_path();
        folder_ = std::filesystem::temp_directory_path() /
                  ("kite-text-walk-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
        std::filesystem::current_path(folder_);
    }
    void TearDown() override
    {
        std::filesystem::current_path(previous_);
        std::filesystem::remove_all(folder_);
    }

private:
    std::filesystem::path previous_;
    std::filesystem::path folder_;
};

TEST_F(TextWalkTest, EveryTextOfTheDriverScriptsIsInTheCatalogue)
{
    TextWalk walk;
    int scripts = 0;
    for (const auto& file : std::filesystem::directory_iterator(KITE_DRIVER_SCRIPTS)) {
        if (file.path().extension() != ".txt")
            continue;
        ++scripts;
        std::filesystem::remove("kite3.rec");
        Driver driver;
        std::ifstream in(file.path());
        std::string line;
        int number = 0;
        while (std::getline(in, line)) {
            ++number;
            if (line.starts_with("=> ") || line.starts_with("=~ ") || line.starts_with("!~ "))
                continue;
            if (!driver.execute(line))
                continue;
            walk.check(driver.application(),
                       file.path().filename().string() + ":" + std::to_string(number), true);
            if (HasFatalFailure())
                return;
        }
    }
    EXPECT_GT(scripts, 0) << "no driver script found";
    // Whatever else they show, the scripts meet the girls and the story.
    for (const char* id : {"girl.linger", "new_game.tutorial.15", "confession.asks_why",
                           "date.label", "main.button.continue"})
        EXPECT_TRUE(walk.seen.contains(id)) << id;
}

std::vector<std::string> clickableTargets(Application& app)
{
    std::vector<std::string> targets;
    for (Form* form : app.openWindows())
        for (Control* c : form->controls())
            if (c->kind != ControlKind::Timer && whyNotClickable(*form, *c).empty())
                targets.push_back(form->name + "." + c->name);
    return targets;
}

// Half the games start in the last term knowing every girl, so that the
// visits, calls, graduation, confessions and endings come up too.
TEST_F(TextWalkTest, EveryTextOfRandomPlayIsInTheCatalogue)
{
    TextWalk walk;
    for (unsigned seed = 1; seed <= 4; ++seed) {
        std::mt19937 choices(seed);
        auto driver = std::make_unique<Driver>();
        driver->execute("seed " + std::to_string(seed));
        bool movedOn = false;
        for (int action = 0; action < 1500; ++action) {
            Application& app = driver->application();
            if (app.ended()) {
                driver = std::make_unique<Driver>();
                movedOn = false;
                continue;
            }
            if (app.find("Form2"))
                driver->execute(seed % 2 ? "name 小明" : "name Tom");
            const auto targets = clickableTargets(app);
            if (targets.empty() || choices() % 4 == 0) {
                driver->execute("advance 1000");
            } else {
                const std::string& target = targets[choices() % targets.size()];
                if (target == "Form1.Command2" && choices() % 10 != 0)
                    continue;
                driver->execute("click " + target);
            }
            auto* main = dynamic_cast<MainWindow*>(driver->application().find("Form4"));
            if (main && seed % 2 == 0 && !movedOn) {
                for (const char* line :
                     {"set year 2002", "set month 4", "set girlsMet 5", "set schoolVisits 50",
                      "set streetWins 50", "set shopVisits 50", "set jobVisits 50"})
                    driver->execute(line);
                movedOn = true;
            }
            walk.check(driver->application(),
                       "seed " + std::to_string(seed) + " action " + std::to_string(action));
            if (HasFatalFailure())
                return;
        }
    }
    for (const char* id : {"study_week.day", "telephone.dial", "main.tooltip.books"})
        EXPECT_TRUE(walk.seen.contains(id)) << id;
}

}  // namespace
}  // namespace kite
