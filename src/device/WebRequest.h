#pragma once

#include <memory>
#include <string>

namespace device {

/// One HTTP HEAD request that follows no redirect. It is never done before a later step, and it always ends: offline,
/// or with an address that is blank or not http(s), as a connection error. Destroying it cancels it.
class WebRequest {
public:
    enum class Result { InProgress, Success, ConnectionError, ProtocolError };

    WebRequest(const std::string& url, float timeoutSeconds);
    ~WebRequest();

    /// Moves the transfer on, so ask once per frame.
    bool IsDone();
    Result GetResult() const { return _result; }
    /// 0 without a response.
    int ResponseCode() const { return _responseCode; }

private:
    class Transfer;

    std::unique_ptr<Transfer> _transfer;
    std::int64_t _startFrame;
    Result _result = Result::InProgress;
    int _responseCode = 0;
};

} // namespace device
