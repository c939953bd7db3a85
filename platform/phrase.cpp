// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/phrase.hpp"

#include <string>
#include <utility>

namespace kite {

bool Phrase::operator==(const Phrase&) const = default;
bool PhraseArg::operator==(const PhraseArg&) const = default;

PhraseArg verbatim(std::string_view name, std::string_view value)
{
    return {std::string(name), std::string(value), {}};
}

PhraseArg number(std::string_view name, int value)
{
    return {std::string(name), std::to_string(value), {}};
}

PhraseArg term(std::string_view name, const Phrase& phrase, std::string_view value)
{
    return {std::string(name), std::string(value), {phrase}};
}

PhraseArg term(std::string_view name, const Template& t)
{
    return {std::string(name), std::string(t.source), {phrase(t)}};
}

std::string fill(std::string_view source, const std::vector<PhraseArg>& args)
{
    std::string out;
    out.reserve(source.size());
    std::size_t at = 0;
    while (at < source.size()) {
        const std::size_t open = source.find('{', at);
        const std::size_t close = open == std::string_view::npos ? open
                                                                 : source.find('}', open + 1);
        if (close == std::string_view::npos) {
            out += source.substr(at);
            break;
        }
        out += source.substr(at, open - at);
        const std::string_view name = source.substr(open + 1, close - open - 1);
        const PhraseArg* found = nullptr;
        for (const PhraseArg& a : args)
            if (a.name == name)
                found = &a;
        if (found)
            out += found->value;
        else
            out += source.substr(open, close - open + 1);
        at = close + 1;
    }
    return out;
}

Phrase phrase(const Template& t, std::vector<PhraseArg> args)
{
    return {std::string(t.id), std::string(t.countedBy), std::move(args)};
}

std::string said(const Template& t, const std::vector<PhraseArg>& args)
{
    return fill(t.source, args);
}

std::vector<std::string> argumentNames(std::string_view source)
{
    std::vector<std::string> names;
    std::size_t at = 0;
    while (true) {
        const std::size_t open = source.find('{', at);
        if (open == std::string_view::npos)
            break;
        const std::size_t close = source.find('}', open + 1);
        if (close == std::string_view::npos)
            break;
        std::string name(source.substr(open + 1, close - open - 1));
        bool seen = false;
        for (const std::string& n : names)
            seen = seen || n == name;
        if (!seen)
            names.push_back(std::move(name));
        at = close + 1;
    }
    return names;
}

}  // namespace kite
