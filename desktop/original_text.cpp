// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/original_text.hpp"

#include "desktop/qt_host.hpp"
#include "desktop/shown_words.hpp"
#include "desktop/text_script.hpp"

namespace kite {

OriginalText::OriginalText(QtHost& host, PlayerSettings& settings) : host_(host)
{
    // Applies the saved choice at once; the connection below only reacts to later edits.
    setOriginalShown(settings.current().showOriginal);
    settingsChanged_ =
        settings.changed.connect([this](const Settings& before, const Settings& now) {
            // Edits to other settings leave the original text alone and cause no resync.
            if (before.showOriginal == now.showOriginal)
                return;
            setOriginalShown(now.showOriginal);
            host_.syncAll();
        });
}

bool toggleOriginal(PlayerSettings& settings)
{
    // Under Chinese the setting is left untouched and false tells the caller that nothing
    // happened.
    if (shownLanguage() != Language::English)
        return false;
    settings.edit([](Settings& s) { s.showOriginal = !s.showOriginal; });
    return true;
}

}  // namespace kite
