// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's texts as its catalogue keeps them: each written once, in
// Chinese, as a template with named arguments ({name}, {girl}, figures) under
// an identity that a fixed typo leaves alone. The game fills the Chinese
// itself; a control also keeps the identity and the arguments it was filled
// with, so that a view can say the same moment in another language.

#include <string>
#include <string_view>
#include <vector>

namespace kite {

// One text of the catalogue. `id` is its msgctxt there: it names the text,
// never its words, so that two texts with the same Chinese but different
// meanings stay two. A counted template names the figure among its
// arguments that a language with plurals agrees with ("2 doses").
struct Template {
    std::string_view id;
    std::string_view source;
    std::string_view countedBy;
};

// How the catalogue's extractor finds a template in the code: T for most,
// Tn for one whose words agree with the figure `countedBy`.
constexpr Template T(std::string_view id, std::string_view source)
{
    return {id, source, {}};
}
constexpr Template Tn(std::string_view id, std::string_view source, std::string_view countedBy)
{
    return {id, source, countedBy};
}

struct PhraseArg;

// A filled template: which text, with which arguments. An empty id is no
// text at all (a control that shows none) or words that come from outside
// the game, which `args` then holds as one verbatim argument.
struct Phrase {
    std::string id;
    std::string countedBy;  // the argument that chooses a plural form; empty: none
    std::vector<PhraseArg> args;
    bool operator==(const Phrase&) const;
};

struct PhraseArg {
    std::string name;
    // The argument as the Chinese says it.
    std::string value;
    // Empty: the value is said as it is in every language (the name the
    // player typed, a figure). Else one phrase of the catalogue (a girl's
    // name, a course), said in the reader's language.
    std::vector<Phrase> phrase;
    bool operator==(const PhraseArg&) const;
};

// An argument said as it is: the typed name, a figure.
PhraseArg verbatim(std::string_view name, std::string_view value);
PhraseArg number(std::string_view name, int value);
// An argument that is itself a text of the catalogue.
PhraseArg term(std::string_view name, const Template& t);
PhraseArg term(std::string_view name, const Phrase& phrase, std::string_view value);

// The template filled with its arguments; an argument the template does not
// name is ignored, and a name without an argument stays as written.
std::string fill(std::string_view source, const std::vector<PhraseArg>& args);

// The phrase of a template with its arguments, and the Chinese it says.
Phrase phrase(const Template& t, std::vector<PhraseArg> args = {});
std::string said(const Template& t, const std::vector<PhraseArg>& args = {});

// The names of the arguments a template uses, in order of first use.
std::vector<std::string> argumentNames(std::string_view source);

// What a control shows in words, as phrases beside the Chinese strings of
// the control itself.
struct ControlWords {
    Phrase text;
    Phrase tooltip;
    Phrase description;
    bool operator==(const ControlWords&) const = default;
};

}  // namespace kite
