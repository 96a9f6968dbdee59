#include "device/WebRequest.h"

#include "device/Reachability.h"
#include "engine/core/Time.h"
#include "engine/math/Math.h"

#include <curl/curl.h>

namespace device {

class WebRequest::Transfer {
public:
    Transfer(const std::string& url, float timeoutSeconds) : _easy(curl_easy_init()), _multi(curl_multi_init())
    {
        curl_easy_setopt(_easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(_easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(_easy, CURLOPT_NOBODY, 1L);
        curl_easy_setopt(_easy, CURLOPT_NOSIGNAL, 1L);
        // Ending a request never waits for a name look-up that hangs.
        curl_easy_setopt(_easy, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(_easy, CURLOPT_TIMEOUT_MS, std::max(1L, long{engine::CeilToInt(timeoutSeconds * 1000)}));
        curl_multi_add_handle(_multi, _easy);
    }
    Transfer(const Transfer&) = delete;
    ~Transfer()
    {
        curl_multi_remove_handle(_multi, _easy);
        curl_easy_cleanup(_easy);
        curl_multi_cleanup(_multi);
    }

    /// Empty while under way; then the response's status, or 0 when none came.
    std::optional<int> Poll()
    {
        int count = 0;
        if (curl_multi_perform(_multi, &count) == CURLM_OK && count > 0)
            return std::nullopt;
        long status = 0;
        if (const CURLMsg* message = curl_multi_info_read(_multi, &count); message && message->data.result == CURLE_OK)
            curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
        return static_cast<int>(status);
    }

private:
    CURL* _easy;
    CURLM* _multi;
};

WebRequest::WebRequest(const std::string& url, float timeoutSeconds) : _startFrame(engine::Time::FrameCount())
{
    if (IsOnline() && (url.starts_with("http://") || url.starts_with("https://")))
        _transfer = std::make_unique<Transfer>(url, timeoutSeconds);
}

WebRequest::~WebRequest() = default;

bool WebRequest::IsDone()
{
    if (_result == Result::InProgress && engine::Time::FrameCount() > _startFrame) {
        if (const std::optional<int> status = _transfer ? _transfer->Poll() : 0) {
            _responseCode = *status;
            _result = *status == 0 ? Result::ConnectionError : *status >= 400 ? Result::ProtocolError : Result::Success;
            _transfer.reset();
        }
    }
    return _result != Result::InProgress;
}

} // namespace device
