#pragma once

#include <functional>
#include <initializer_list>
#include <string>

// The core's texts that a user reads (a plan file's faults, a plan's changes, why a read-back
// went unanswered), in the window's language. The core has no toolkit: the window installs a
// translator at start (Qt's, for the texts' context and English source); without one, each
// text is its English source. The sources are marked OSTREVAN_TEXT(context, source), which
// lupdate reads as QT_TRANSLATE_NOOP (-tr-function-alias), so they go to the translators with
// the window's own texts.
namespace CoreTexts {

using Translator = std::function<std::string(const char *context, const char *source)>;

// From now on, for every thread (set it once, before the window opens).
void setTranslator(Translator translator);
std::string translate(const char *context, const char *source);
// `text` with %1 to %9 replaced by `arguments` in order; other % signs stay.
std::string fill(const std::string &text, std::initializer_list<std::string> arguments);

} // namespace CoreTexts

#define OSTREVAN_TEXT(context, source) CoreTexts::translate(context, source)
