#pragma once

#include <string>
#include <string_view>

#include "engine/net/HttpRequest.h"
#include "engine/net/HttpText.h"
#include "engine/routine/Routine.h"

// What the two form-post request classes share: the fields of one call to a server function
// (named in "_f"), one transfer at a time, and its error. A request object must outlive the
// routine that performs it.
class PHPRequestCore {
public:
    virtual ~PHPRequestCore();

    // Adds one field; a key already present is refused with std::invalid_argument.
    void AddKeyValue(std::string key, std::string value);
    // True when no request was sent (and then Error() reads "Download data was null") or the
    // last one failed.
    bool DidErrorOccur();
    const std::string& Error() const { return m_Error; }
    // The HTTP status of the last reply; 0 when none came.
    long Status() const { return DownloadData ? DownloadData->Status() : 0; }

    // One form field per entry, in the order they were added.
    engine::FormFields ConstructPostData() const { return m_KeyValues; }

    std::string m_BaseURL;
    std::string m_Response;
    std::string m_Error;
    bool m_Downloading = false;
    engine::FormFields m_KeyValues;
    engine::HttpRequestPtr DownloadData;

protected:
    explicit PHPRequestCore(std::string baseURL);
    PHPRequestCore(std::string baseURL, std::string functionName);

    // Every key and value escaped on its own, joined with "&" and "=".
    std::string EscapedQuery() const { return engine::EncodeForm(m_KeyValues); }
    // The keys and values as they stand, joined with "&" and "=".
    std::string PlainQuery() const;
    // What a log line may say of the request: the function it calls and its field names.
    std::string Describe() const;
    // Sends the request and waits for it. An address that is not https (or http to this
    // machine) is refused without sending anything.
    engine::Routine Transfer(std::string url, bool post);
};
