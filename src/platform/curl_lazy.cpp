/*
 * Resolves libcurl's functions from libcurl.so.4 on first use and wraps each one, so a missing
 * library yields libcurl-style failures. Load runs Open once under call_once into a
 * function-static Api. Open binds all ten symbols into a scratch Api and returns it only when
 * every bind succeeded, so the result is either complete or all null.
 */
#include "platform/curl_lazy.h"

#include <dlfcn.h>
#include <mutex>

namespace ixo::platform::lazycurl {

namespace {

constexpr const char* kLibrary = "libcurl.so.4";

template <class Fn>
bool Bind(void* lib, const char* name, Fn& fn)
{
    fn = reinterpret_cast<Fn>(dlsym(lib, name));
    return fn != nullptr;
}

Api Open()
{
    Api api;
    // RTLD_LOCAL keeps the library's symbols out of the global namespace, so they are reached only
    // through dlsym.
    void* lib = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
    if (!lib)
        return api;
    Api found;
    const bool all = Bind(lib, "curl_global_init", found.global_init) && Bind(lib, "curl_easy_init", found.easy_init) &&
                     Bind(lib, "curl_easy_cleanup", found.easy_cleanup) &&
                     Bind(lib, "curl_easy_reset", found.easy_reset) &&
                     Bind(lib, "curl_easy_perform", found.easy_perform) &&
                     Bind(lib, "curl_easy_strerror", found.easy_strerror) &&
                     Bind(lib, "curl_slist_append", found.slist_append) &&
                     Bind(lib, "curl_slist_free_all", found.slist_free_all) &&
                     Bind(lib, "curl_easy_setopt", found.easy_setopt) &&
                     Bind(lib, "curl_easy_getinfo", found.easy_getinfo);
    if (!all)
        return api;  // the library stays open: a handle may not be closed under a loaded library
    // The library's global set-up runs here, once, which is why the global_init wrapper below
    // ignores its flags.
    found.global_init(CURL_GLOBAL_DEFAULT);
    return found;
}

} // namespace

const Api& Load()
{
    static Api api;
    static std::once_flag once;
    std::call_once(once, [] { api = Open(); });
    return api;
}

// Checking one member is enough, since Open returns either every pointer or none.
bool Loaded() { return Load().easy_init != nullptr; }

bool InProcess()
{
    // RTLD_NOLOAD returns a handle only for a library already mapped and never loads it. The
    // dlclose drops the reference this call added.
    void* lib = dlopen(kLibrary, RTLD_NOW | RTLD_NOLOAD);
    if (lib)
        dlclose(lib);
    return lib != nullptr;
}

CURLcode global_init(long flags)
{
    // The load runs the global set-up once already.
    (void)flags;
    return Loaded() ? CURLE_OK : CURLE_FAILED_INIT;
}

CURL* easy_init()
{
    const Api& api = Load();
    return api.easy_init ? api.easy_init() : nullptr;
}

void easy_cleanup(CURL* handle)
{
    const Api& api = Load();
    if (api.easy_cleanup && handle)
        api.easy_cleanup(handle);
}

void easy_reset(CURL* handle)
{
    const Api& api = Load();
    if (api.easy_reset && handle)
        api.easy_reset(handle);
}

CURLcode easy_perform(CURL* handle)
{
    const Api& api = Load();
    return api.easy_perform && handle ? api.easy_perform(handle) : CURLE_FAILED_INIT;
}

const char* easy_strerror(CURLcode code)
{
    const Api& api = Load();
    // The fallback text keeps callers that print the message from getting a null pointer.
    return api.easy_strerror ? api.easy_strerror(code) : "libcurl.so.4 cannot be opened";
}

curl_slist* slist_append(curl_slist* list, const char* text)
{
    const Api& api = Load();
    return api.slist_append ? api.slist_append(list, text) : nullptr;
}

void slist_free_all(curl_slist* list)
{
    const Api& api = Load();
    if (api.slist_free_all && list)
        api.slist_free_all(list);
}

} // namespace ixo::platform::lazycurl
