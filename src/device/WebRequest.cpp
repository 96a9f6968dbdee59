/*
 * Loads libcurl on demand and drives one HEAD request without blocking, a little further at each
 * call of IsDone. The constructor makes a Transfer only if the device is online, the address is
 * http or https and the library could be loaded. Without one, the request ends as a connection
 * error in a later frame. A finished request drops its Transfer and keeps just the result and the
 * status.
 */
#include "device/WebRequest.h"

#include "device/Reachability.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Math.h"

#include <curl/curl.h>
#include <dlfcn.h>

namespace device {

namespace {

/// The library's calls that a transfer makes. It is loaded at the first request rather than with the program: it and
/// the 25 libraries that only it brings in cost every launch some 10 ms, and most sessions make no request at all.
struct Curl {
    decltype(&curl_easy_init) easyInit = nullptr;
    decltype(&curl_easy_setopt) easySetOption = nullptr;
    decltype(&curl_easy_getinfo) easyGetInfo = nullptr;
    decltype(&curl_easy_cleanup) easyCleanup = nullptr;
    decltype(&curl_multi_init) multiInit = nullptr;
    decltype(&curl_multi_add_handle) multiAdd = nullptr;
    decltype(&curl_multi_remove_handle) multiRemove = nullptr;
    decltype(&curl_multi_perform) multiPerform = nullptr;
    decltype(&curl_multi_info_read) multiInfoRead = nullptr;
    decltype(&curl_multi_cleanup) multiCleanup = nullptr;
};

/// Empty, with a warning the first time, when the library or one of its calls cannot be found.
const Curl* LoadCurl()
{
    // Runs once per process, so a failed load is remembered too and neither tried nor warned about
    // again.
    static const std::optional<Curl> curl = []() -> std::optional<Curl> {
        constexpr const char* LIBRARY = "libcurl.so.4";
        void* library = dlopen(LIBRARY, RTLD_LAZY | RTLD_LOCAL);
        Curl calls;
        bool isWhole = library != nullptr;
        // The first name that is not found clears the flag, and the remaining calls are then left
        // null without a look-up.
        const auto find = [&]<typename Call>(Call& call, const char* name) {
            call = isWhole ? reinterpret_cast<Call>(dlsym(library, name)) : nullptr;
            isWhole = call != nullptr;
        };
        find(calls.easyInit, "curl_easy_init");
        find(calls.easySetOption, "curl_easy_setopt");
        find(calls.easyGetInfo, "curl_easy_getinfo");
        find(calls.easyCleanup, "curl_easy_cleanup");
        find(calls.multiInit, "curl_multi_init");
        find(calls.multiAdd, "curl_multi_add_handle");
        find(calls.multiRemove, "curl_multi_remove_handle");
        find(calls.multiPerform, "curl_multi_perform");
        find(calls.multiInfoRead, "curl_multi_info_read");
        find(calls.multiCleanup, "curl_multi_cleanup");
        if (isWhole)
            return calls;
        const char* error = dlerror();
        engine::Log::Warning("Web requests end as connection errors: {} cannot be used ({})", LIBRARY,
                             error ? error : "a call is missing");
        return std::nullopt;
    }();
    // Points into the static object, so the pointer stays good for the requests that keep a
    // reference to it.
    return curl ? &*curl : nullptr;
}

} // namespace

class WebRequest::Transfer {
public:
    Transfer(const Curl& curl, const std::string& url, float timeoutSeconds)
        : _curl(curl), _easy(curl.easyInit()), _multi(curl.multiInit())
    {
        // The library copies the string, so the address need not outlive this call.
        _curl.easySetOption(_easy, CURLOPT_URL, url.c_str());
        _curl.easySetOption(_easy, CURLOPT_PROTOCOLS_STR, "http,https");
        // Leaving out the body is what makes this a HEAD request.
        _curl.easySetOption(_easy, CURLOPT_NOBODY, 1L);
        // Without this the library may use signals to time out name look-ups, which does not go
        // well with several threads.
        _curl.easySetOption(_easy, CURLOPT_NOSIGNAL, 1L);
        // Ending a request never waits for a name look-up that hangs.
        _curl.easySetOption(_easy, CURLOPT_QUICK_EXIT, 1L);
        // To the library 0 means no time limit, so the least is 1 ms. A timeout of 2.5 seconds
        // becomes 2500.
        _curl.easySetOption(_easy, CURLOPT_TIMEOUT_MS, std::max(1L, long{engine::CeilToInt(timeoutSeconds * 1000)}));
        _curl.multiAdd(_multi, _easy);
    }
    Transfer(const Transfer&) = delete;
    ~Transfer()
    {
        // The order matters: the easy handle has to leave the multi handle before either is
        // cleaned up.
        _curl.multiRemove(_multi, _easy);
        _curl.easyCleanup(_easy);
        _curl.multiCleanup(_multi);
    }

    /// Empty while under way; then the response's status, or 0 when none came.
    std::optional<int> Poll()
    {
        int count = 0;
        // Does what can be done now and returns; the count is of transfers still running. An error
        // of the multi handle falls through and ends the request.
        if (_curl.multiPerform(_multi, &count) == CURLM_OK && count > 0)
            return std::nullopt;
        long status = 0;
        // A timeout or a failed connection has a result other than CURLE_OK and so leaves the
        // status at 0.
        if (const CURLMsg* message = _curl.multiInfoRead(_multi, &count); message && message->data.result == CURLE_OK)
            _curl.easyGetInfo(_easy, CURLINFO_RESPONSE_CODE, &status);
        return static_cast<int>(status);
    }

private:
    const Curl& _curl;
    CURL* _easy;
    CURLM* _multi;
};

WebRequest::WebRequest(const std::string& url, float timeoutSeconds) : _startFrame(engine::Time::FrameCount())
{
    if (IsOnline() && (url.starts_with("http://") || url.starts_with("https://")))
        if (const Curl* curl = LoadCurl())
            _transfer = std::make_unique<Transfer>(*curl, url, timeoutSeconds);
}

// Defined here because the unique pointer needs the complete Transfer to delete it.
WebRequest::~WebRequest() = default;

bool WebRequest::IsDone()
{
    // The frame check holds back even an immediate failure, so callers can rely on the result
    // never coming in the frame of the request.
    if (_result == Result::InProgress && engine::Time::FrameCount() > _startFrame) {
        // Without a transfer this is an optional that holds 0, which counts as finished; only an
        // empty optional means still under way.
        if (const std::optional<int> status = _transfer ? _transfer->Poll() : 0) {
            _responseCode = *status;
            // 0 is a connection error, 404 a protocol error and 204 a success. So is 301, since
            // redirects are not followed.
            _result = *status == 0 ? Result::ConnectionError : *status >= 400 ? Result::ProtocolError : Result::Success;
            _transfer.reset();
        }
    }
    return _result != Result::InProgress;
}

} // namespace device
