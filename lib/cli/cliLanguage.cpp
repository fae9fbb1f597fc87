#include "cli/cliLanguage.h"

#include "buildSettings.h"
#include "providers/coreTexts.h"

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <libintl.h>
#include <string>
#include <system_error>

namespace {

bool isPlain(const char *locale)
{
    return locale != nullptr &&
           (std::strcmp(locale, "C") == 0 || std::strcmp(locale, "POSIX") == 0);
}

const char *variable(const char *name)
{
    const char *value = std::getenv(name);
    return value != nullptr && *value != '\0' ? value : nullptr;
}

// gettext reads LANGUAGE only when the messages' locale is not C; the window reads it
// whatever the locale, and so does this program unless the user asked for C by name. A locale
// named but not generated on this machine (LC_ALL=cs_CZ.UTF-8 without cs_CZ) still gives its
// language, as it does to the window.
void followTheUser()
{
    const char *all = variable("LC_ALL");
    if (isPlain(all))
        return;
    const char *set = std::setlocale(LC_MESSAGES, "");
    if (set != nullptr && !isPlain(set))
        return;
    if (variable("LANGUAGE") == nullptr) {
        const char *named = all                       ? all
                            : variable("LC_MESSAGES") ? variable("LC_MESSAGES")
                                                      : variable("LANG");
        if (named == nullptr || isPlain(named))
            return;
        const std::string language(named, std::strcspn(named, ".@"));
        ::setenv("LANGUAGE", language.c_str(), 1);
    }
    std::setlocale(LC_MESSAGES, "C.UTF-8");
}

// The catalogues come from lconvert, which writes a message's context as "<context>|" and a
// counted text's as "<context>|<its English for 1>" (Qt's comment); gettext's key is the
// context and the source with the byte 4 between them, as pgettext makes it.
std::string keyOf(const char *context, const char *comment, const char *source)
{
    return std::string(context) + "|" + comment + '\004' + source;
}

} // namespace

#if defined(__GLIBC__)
// gettext keeps what it found under the locale's name, not LANGUAGE's; raising this counter,
// as a program does after changing LANGUAGE, makes it look again.
extern "C" int _nl_msg_cat_cntr;
#endif

std::filesystem::path CliLanguage::catalogueFolder()
{
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        for (const std::filesystem::path &folder :
             {program.parent_path() / "locale",
              program.parent_path().parent_path() / OstrevanBuild::kLocaleDirInPrefix}) {
            if (std::filesystem::exists(
                    folder / "de" / "LC_MESSAGES" / (std::string(kDomain) + ".mo"), error))
                return folder;
        }
    }
    return OstrevanBuild::kLocaleDir;
}

void CliLanguage::install(const std::filesystem::path &catalogues)
{
    followTheUser();
#if defined(__GLIBC__)
    ++_nl_msg_cat_cntr;
#endif
    ::bindtextdomain(kDomain, catalogues.c_str());
    // The catalogues are UTF-8, and so is what the program writes, whatever LC_CTYPE says;
    // the system's own texts that it passes on (strerror's, from the C library's catalogue)
    // too, not turned to question marks where LC_CTYPE is C.
    ::bind_textdomain_codeset(kDomain, "UTF-8");
    ::bind_textdomain_codeset("libc", "UTF-8");
    CoreTexts::setTranslator([](const char *context, const char *source) {
        const std::string key = keyOf(context, "", source);
        const char *found = ::dgettext(kDomain, key.c_str());
        return found == key.c_str() ? std::string(source) : std::string(found);
    });
    CoreTexts::setCountedTranslator([](const char *context, const char *many, const char *one,
                                       unsigned long count) -> std::optional<std::string> {
        const std::string key = keyOf(context, one, many);
        const char *found = ::dngettext(kDomain, key.c_str(), key.c_str(), count);
        if (found == key.c_str())
            return std::nullopt;
        return std::string(found);
    });
}
