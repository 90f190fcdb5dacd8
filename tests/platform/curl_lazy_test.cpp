#include "platform/curl_lazy.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace ixo::platform {
namespace {

// The library is opened by the first transfer call, not at start: checked in a
// fresh process (the threadsafe style starts this program again).
TEST(LazyCurl, LibraryOpensOnFirstTransferCallOnly)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            const bool before = lazycurl::InProcess();
            CURL* handle = curl_easy_init();
            const bool after = lazycurl::InProcess();
            const bool set = curl_easy_setopt(handle, CURLOPT_URL, "ftp://127.0.0.1/") == CURLE_OK;
            curl_easy_cleanup(handle);
            std::_Exit(!before && handle && after && set ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

// Calls on no handle fail as libcurl's own do, without reaching the library.
TEST(LazyCurl, NoHandleFailsQuietly)
{
    EXPECT_EQ(curl_easy_setopt(static_cast<CURL*>(nullptr), CURLOPT_VERBOSE, 0L), CURLE_FAILED_INIT);
    EXPECT_EQ(curl_easy_perform(nullptr), CURLE_FAILED_INIT);
    curl_easy_cleanup(nullptr);
    curl_slist_free_all(nullptr);
    EXPECT_NE(curl_easy_strerror(CURLE_OK), nullptr);
}

} // namespace
} // namespace ixo::platform
