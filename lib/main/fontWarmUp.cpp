#include "main/fontWarmUp.h"

#include <future>
#if defined(OSTREVAN_WITH_FONTCONFIG)
#include <fontconfig/fontconfig.h>
#endif

namespace {

// Never destroyed: a program that ends early (its command line refused) may exit while the
// read still runs.
std::future<void> &reading()
{
    static auto *read = new std::future<void>;
    return *read;
}

} // namespace

void FontWarmUp::start()
{
#if defined(OSTREVAN_WITH_FONTCONFIG)
    if (!reading().valid())
        reading() = std::async(std::launch::async, [] { FcInit(); });
#endif
}

void FontWarmUp::wait()
{
    if (reading().valid())
        reading().wait();
}
