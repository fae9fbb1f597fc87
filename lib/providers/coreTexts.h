#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>

// The core's texts that a user reads (a plan file's faults, a plan's changes, why a read-back
// went unanswered), in the window's language. The core has no toolkit: the window installs a
// translator at start (Qt's, for the texts' context and English source); without one, each
// text is its English source. The sources are marked OSTREVAN_TEXT(context, source), which
// lupdate reads as QT_TRANSLATE_NOOP (-tr-function-alias), so they go to the translators with
// the window's own texts. A text that counts is marked OSTREVAN_COUNTED(context, many, one,
// count), which lupdate reads as QT_TRANSLATE_N_NOOP: `many` is the source, with %n for the
// number, and `one`, the English for 1, goes with it as its comment; each language gives as
// many forms as it has (Polish and Czech three). OSTREVAN_TEXT_NOOP(context, source) only marks
// a text kept in a constant, translated where it is used (CoreTexts::translate).
namespace CoreTexts {

using Translator = std::function<std::string(const char *context, const char *source)>;
// The form of a counted text for `count`, or nothing where the language has none.
using CountedTranslator = std::function<std::optional<std::string>(
    const char *context, const char *many, const char *one, unsigned long count)>;

// From now on, for every thread (set it once, before the window opens).
void setTranslator(Translator translator);
std::string translate(const char *context, const char *source);
// The same for counted texts; without one, or where it has no form, the English `one` for 1
// and `many` for any other count. %n is the count.
void setCountedTranslator(CountedTranslator translator);
std::string translateCounted(const char *context, const char *many, const char *one,
                             unsigned long count);
// `text` with %1 to %9 replaced by `arguments` in order; other % signs stay.
std::string fill(const std::string &text, std::initializer_list<std::string> arguments);

} // namespace CoreTexts

#define OSTREVAN_TEXT(context, source) CoreTexts::translate(context, source)
#define OSTREVAN_COUNTED(context, many, one, count)                                                \
    CoreTexts::translateCounted(context, many, one, count)
#define OSTREVAN_TEXT_NOOP(context, source) source
