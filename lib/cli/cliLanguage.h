#pragma once

#include <filesystem>

// ostrevan-cli's language: the user's, as the window's is, from gettext catalogues that the
// build makes of the window's translations (lib/translations/*.ts), so that one file a
// language holds every text. Each text is looked up under its context and English source.
namespace CliLanguage {

// The gettext domain: <folder>/<language>/LC_MESSAGES/ostrevan-cli.mo.
inline constexpr const char *kDomain = "ostrevan-cli";

// The catalogues beside the program in the build tree (the build puts them in "locale" next to
// it), else those of the prefix it is installed to (<prefix>/share/locale beside <prefix>/bin),
// else those of the prefix it was built for.
std::filesystem::path catalogueFolder();

// Follows LANGUAGE, LC_ALL, LC_MESSAGES and LANG as the window does, and installs the core's
// translators (CoreTexts). LC_ALL=C or POSIX keeps English, whatever LANGUAGE says, as for
// every gettext program; otherwise LANGUAGE is followed even where the locale is C. It may be
// called again after the environment changed.
void install(const std::filesystem::path &catalogues);

} // namespace CliLanguage
