// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/scripted/scripted_platform.hpp"

#include <cmath>

namespace kite {

float ScriptedRandom::rnd()
{
    // With nothing queued, the seeded generator answers.
    if (queued_.empty())
        return seeded_.rnd();
    const float value = queued_.front();
    queued_.pop_front();
    return value;
}

void ScriptedRandom::push(double value)
{
    float f = static_cast<float>(value);
    // Example: 0.99999999 rounds to 1.0f and is stored as the largest float below 1.
    if (f >= 1.0f)
        f = std::nextafter(1.0f, 0.0f);
    queued_.push_back(f);
}

std::string ScriptedInputBox::ask(std::string_view title, std::string_view prompt,
                                  std::string_view /*defaultText*/)
{
    asked.push_back({std::string(title), std::string(prompt)});
    // Recorded before the queue is read; an empty queue and a queued cancel() both give the empty
    // text.
    if (answers_.empty())
        return {};
    std::optional<std::string> answer = std::move(answers_.front());
    answers_.pop_front();
    return answer.value_or(std::string());
}

}  // namespace kite
