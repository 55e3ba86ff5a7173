#pragma once

#include "hosts/common/CompletionQueue.h"
#include "hosts/desktop/ContentFolder.h"
#include "hosts/desktop/CurlHttpClient.h"

namespace vt {

/// Reads relative addresses from the content folder and sends the others to their servers.
class DesktopHttpClient : public IHttpClient {
public:
    DesktopHttpClient(ContentFolder content, const IClock& clock);

    void send(HttpRequest request, Completion onComplete, Progress onProgress = {}) override;

    void deliver();
    void abandon();

private:
    ContentFolder _content;
    CompletionQueue _fileReads;
    CurlHttpClient _network;
};

} // namespace vt
