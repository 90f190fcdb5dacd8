#pragma once
// libcurl loaded on the first transfer rather than at start-up: the types and
// constants come from its header, the functions from libcurl.so.4 opened with
// dlopen. Including this header in place of <curl/curl.h> routes the curl_*
// calls of a transfer unit here; when the library cannot be opened they fail
// as libcurl's own calls do (no handle, an error code).
#include <curl/curl.h>

#undef curl_easy_setopt
#undef curl_easy_getinfo

namespace ixo::platform::lazycurl {

using SetoptFn = CURLcode (*)(CURL*, CURLoption, ...);
using GetinfoFn = CURLcode (*)(CURL*, CURLINFO, ...);

// The library's functions, or null members when it cannot be opened.
struct Api {
    CURLcode (*global_init)(long) = nullptr;
    CURL* (*easy_init)() = nullptr;
    void (*easy_cleanup)(CURL*) = nullptr;
    void (*easy_reset)(CURL*) = nullptr;
    CURLcode (*easy_perform)(CURL*) = nullptr;
    const char* (*easy_strerror)(CURLcode) = nullptr;
    curl_slist* (*slist_append)(curl_slist*, const char*) = nullptr;
    void (*slist_free_all)(curl_slist*) = nullptr;
    SetoptFn easy_setopt = nullptr;
    GetinfoFn easy_getinfo = nullptr;
};

// Opens the library once (thread-safe) and runs its global set-up.
const Api& Load();
// True once Load has found every function.
bool Loaded();
// True when the library is in the process already (for tests of the lazy load).
bool InProcess();

CURLcode global_init(long flags);
CURL* easy_init();
void easy_cleanup(CURL* handle);
void easy_reset(CURL* handle);
CURLcode easy_perform(CURL* handle);
const char* easy_strerror(CURLcode code);
curl_slist* slist_append(curl_slist* list, const char* text);
void slist_free_all(curl_slist* list);

template <class T>
CURLcode easy_setopt(CURL* handle, CURLoption option, T value)
{
    const Api& api = Load();
    return api.easy_setopt && handle ? api.easy_setopt(handle, option, value) : CURLE_FAILED_INIT;
}

template <class T>
CURLcode easy_getinfo(CURL* handle, CURLINFO info, T value)
{
    const Api& api = Load();
    return api.easy_getinfo && handle ? api.easy_getinfo(handle, info, value) : CURLE_FAILED_INIT;
}

} // namespace ixo::platform::lazycurl

#define curl_global_init ::ixo::platform::lazycurl::global_init
#define curl_easy_init ::ixo::platform::lazycurl::easy_init
#define curl_easy_cleanup ::ixo::platform::lazycurl::easy_cleanup
#define curl_easy_reset ::ixo::platform::lazycurl::easy_reset
#define curl_easy_perform ::ixo::platform::lazycurl::easy_perform
#define curl_easy_strerror ::ixo::platform::lazycurl::easy_strerror
#define curl_slist_append ::ixo::platform::lazycurl::slist_append
#define curl_slist_free_all ::ixo::platform::lazycurl::slist_free_all
#define curl_easy_setopt ::ixo::platform::lazycurl::easy_setopt
#define curl_easy_getinfo ::ixo::platform::lazycurl::easy_getinfo
