/*
 * Keeps one translator for plain texts and one for counted texts in function-local statics, which
 * the setters replace and the lookups call; with none installed, each lookup gives its English
 * source.
 */
#include "providers/coreTexts.h"

#include <vector>

namespace {

CoreTexts::Translator &installed()
{
    static CoreTexts::Translator translator;
    return translator;
}

CoreTexts::CountedTranslator &installedCounted()
{
    static CoreTexts::CountedTranslator translator;
    return translator;
}

} // namespace

void CoreTexts::setTranslator(Translator translator)
{
    installed() = std::move(translator);
}

std::string CoreTexts::translate(const char *context, const char *source)
{
    // An empty std::function tests false, so before setTranslator is called the source itself is
    // returned.
    return installed() ? installed()(context, source) : std::string(source);
}

void CoreTexts::setCountedTranslator(CountedTranslator translator)
{
    installedCounted() = std::move(translator);
}

std::string CoreTexts::translateCounted(const char *context, const char *many, const char *one,
                                        unsigned long count)
{
    std::optional<std::string> text;
    if (installedCounted())
        text = installedCounted()(context, many, one, count);
    // With no counted translator, or no form for this count, a count of 1 takes `one`, and 0 or
    // anything else takes `many`.
    if (!text)
        text = count == 1 ? one : many;
    const std::string number = std::to_string(count);
    // The search resumes after the inserted number, so a count of 5 turns "%n of %n" into "5 of
    // 5".
    for (std::size_t at = text->find("%n"); at != std::string::npos;
         at = text->find("%n", at + number.size()))
        text->replace(at, 2, number);
    return *text;
}

// One pass, so that an argument holding "%2" is not filled in again.
std::string CoreTexts::fill(const std::string &text, std::initializer_list<std::string> arguments)
{
    const std::vector<std::string> values(arguments);
    std::string filled;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        const std::size_t index = static_cast<std::size_t>(next - '1');
        // Only %1 to %9 with a matching argument are replaced; with two arguments, "%3" stays as
        // written.
        if (text[i] == '%' && next >= '1' && next <= '9' && index < values.size()) {
            filled += values[index];
            ++i;
        } else {
            filled += text[i];
        }
    }
    return filled;
}
